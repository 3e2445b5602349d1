// The CSV Mapper's reader: any bytes, read with rules chosen by the first
// byte, then split, guessed and written out again. Besides not crashing, the
// reader's promises must hold: no stored line is empty or holds a line break,
// a dropped control character or anything from 128 up; no more lines than
// the limit and one; no field keeps a quote or a control character.
#include "document/interaction.h"
#include "editing/csv_mapper.h"

#include <cstdint>
#include <cstdlib>

using namespace uvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ScriptedInteraction ui;
    static csv::CsvMapper mapper(ui);
    if (size == 0) return 0;
    const uint8_t pick = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const csv::ReadLines read = csv::readLines(csv::decodeText(bytes));
    if (read.lines.size() > csv::MaxLines + 1) std::abort();
    for (const QString& line : read.lines) {
        if (line.isEmpty()) std::abort();
        for (const QChar ch : line) {
            const char16_t u = ch.unicode();
            if (u < 10 || u == u'\r' || u == u'\n' || (u >= 14 && u <= 29) || u >= 128)
                std::abort();
        }
    }

    csv::AcceptanceRules rules;
    rules.comma = pick & 1;
    rules.frequency = pick & 2;
    rules.digits = pick & 4;
    rules.dash = pick & 8;
    rules.sixteen = pick & 16;
    rules.digitCount = 2 + (pick >> 5) % 3;
    std::vector<QStringList> rows;
    for (const QString& line : read.lines) {
        if (!rules.accepts(line)) continue;
        rows.push_back(csv::splitLine(line));
        for (const QString& field : rows.back())
            for (const QChar ch : field)
                if (ch == u'"' || ch.unicode() < 32) std::abort();
    }
    mapper.loadRows(rows);
    if (mapper.grid().rows() != std::max(int(rows.size()), 1) + 1) std::abort();
    (void)mapper.csvText();

    // The clipboard path takes the text as it comes.
    (void)csv::splitClipboard(QString::fromUtf8(bytes), csv::Separator(pick % 4));
    return 0;
}
