#pragma once
// EDACS talkgroup IDs: a decimal word or the agency-fleet-subfleet form aa-ffs
// (two agency digits, "-", two fleet digits, one subfleet digit).

#include <QString>
#include <optional>

namespace uvo::edacs {

// Word -> "aa-ffs": aa = bits 7..10, ff = bits 3..6, s = bits 0..2; a word
// below 1 gives "00-000".
[[nodiscard]] QString toAfs(int word);
// "aa-ffs" -> 128·aa + 8·ff + s. Agency and fleet are capped at 15, the
// subfleet at 7. Returns nothing for a text that is not of that form.
[[nodiscard]] std::optional<int> fromAfs(const QString& afs);
// A talkgroup text of an EDACS system as its word: "aa-ffs" or a decimal ID.
[[nodiscard]] std::optional<int> toWord(const QString& text);

} // namespace uvo::edacs
