#pragma once
// "Justify Alpha Tags" and "Alpha Tags": alignment and case of the alpha tag
// column over one grid or every grid of the document.

#include "editing/editing_state.h"

#include <vector>

namespace uvo {

class Grid;
class ScannerDocument;

enum class TagAlignment { Left = 0, Center = 1, Right = 2 };
enum class TagCase { Upper = 0, Lower = 1, Special = 2 };

// Every channel and talkgroup grid of the document.
[[nodiscard]] std::vector<Grid*> allTagGrids(const ScannerDocument& doc);

// Cuts each tag to the alpha tag width and pads it as asked.
void justifyAlphaTags(EditingState& st, const std::vector<Grid*>& grids, TagAlignment how);
// Upper case, lower case or the first letter of each word upper case.
void convertAlphaTags(EditingState& st, const std::vector<Grid*>& grids, TagCase how);

} // namespace uvo
