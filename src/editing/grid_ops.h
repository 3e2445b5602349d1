#pragma once
// The grid operations every editing command uses. They take the grid as an
// argument and know its columns only by header text. A missing grid logs a
// "… no_invoer" line (with the time) to the diagnostic list and changes nothing.

#include "editing/editing_state.h"

#include <QString>

namespace uvo {

class Grid;

// 1. Column lookup.
int g_get_colnum(EditingState& st, Grid* grid, const QString& header);
QString g_get_data(EditingState& st, Grid* grid, int row, const QString& header);
QString g_get_header(EditingState& st, Grid* grid);
bool g_grid_empty(EditingState& st, Grid* grid);

// 2.–6. Lines.
void g_insert_line(EditingState& st, Grid* grid);
// The scratch grids of g_remove_line and g_r_elines may be null: the lines are
// moved in place. Returns true when nothing was removed.
bool g_remove_line(EditingState& st, Grid* grid, Grid* scratch);
// Compacts the non-empty lines to the top, in order. shrink: the grid keeps one
// empty line after them; focus: refuse when there is no current grid.
void g_r_elines(EditingState& st, Grid* grid, Grid* scratch, bool shrink, bool focus);
void g_clear_lines(EditingState& st, Grid* grid);
void g_shift_up(EditingState& st, Grid* grid);
void g_shift_down(EditingState& st, Grid* grid);

// 7.–9. Clipboard and deletion.
void g_copy(EditingState& st, Grid* grid);
void g_cut(EditingState& st, Grid* grid);
// Every pasted value passes the checks of a typed one (see checkedPastedText);
// refused values keep their cells and are reported in one message.
void g_paste(EditingState& st, Grid* grid);
void g_delete_cells(EditingState& st, Grid* grid);

// 10.–14. Fill, case, alignment, alpha tags.
void g_fill_down(EditingState& st, Grid* grid);
void g_fill_series(EditingState& st, Grid* grid);
// Modes: 0 upper, 1 lower, 2 first letter of each word, 3 squeeze blanks.
void g_change_case(EditingState& st, Grid* grid, int mode);
void g_change_case_selection(EditingState& st, Grid* grid, int mode);
// Modes: 0 left, 1 centre, 2 right; header "" = the alpha tag column.
void g_align_text(EditingState& st, Grid* grid, const QString& header, int mode);
void g_copy_alpha(EditingState& st, Grid* grid);

// 15.–16. Sorting and banding.
bool g_sort_as_text(const QString& header);
// Stable; the direction alternates through st.lastSortDirection. Empty lines
// stay at the end in both directions.
void g_sort_column(EditingState& st, Grid* grid, int column, bool asText);
void g_band_rows(EditingState& st, Grid* grid, bool number);

// 17. Cursor moves.
void incr_celld(EditingState& st, Grid* grid);
void g_move_right(EditingState& st, Grid* grid);
void g_move_up(EditingState& st, Grid* grid);
void g_next_cell(EditingState& st, Grid* grid);

// 18. Widths and auxiliary columns. `measure` gives the pixel width of a text
// in the window's font; without one, a fixed-pitch estimate is used.
void g_remove_hidd(EditingState& st, Grid* grid);
void g_save_widths(EditingState& st, Grid* grid, int slot);
using TextMeasure = int (*)(const QString& text);
void g_autofit(EditingState& st, Grid* grid, int firstCol, int lastCol,
               TextMeasure measure = nullptr);

// Widens the selection to whole lines (columns 1..Cols-1 of the selected rows).
void g_select_lines(Grid* grid);
// Selects every data cell.
void g_select_all(Grid* grid);

} // namespace uvo
