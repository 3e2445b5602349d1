/*
 * Tests of the document check run before saving or uploading. Each kind of broken cell yields one
 * line naming the bank or system, row, column and value, and a sound document yields none. The
 * step checks ask through a ScriptedInteraction whether to go on.
 */
#include "document/interaction.h"
#include "document/scanner_document.h"
#include "editing/bank_check.h"

#include <functional>
#include <gtest/gtest.h>

using namespace uvo;

namespace {
// Channel grid columns: Frequency, Alpha Tag, Mode, PL/DPL, …
void channel(ScannerDocument& d, int bank, int row, const QString& f, const QString& tag = {},
             const QString& mode = {}, const QString& tone = {}) {
    // Every call writes all four cells, so an omitted argument clears that cell rather than
    // leaving it.
    Grid* g = d.convgrid(bank);
    g->setText(row, 1, f);
    g->setText(row, 2, tag);
    g->setText(row, 3, mode);
    g->setText(row, 4, tone);
}
} // namespace

// Each broken document yields exactly the line shown.
TEST(BankCheck, EachBrokenDocumentYieldsItsLine) {
    struct Case {
        const char* name;
        std::function<void(ScannerDocument&)> brk;
        const char* line;
    };
    // Banks and systems are reported counted from 1 (bank index 1 is Bank 2), while rows keep
    // their grid numbers.
    const Case cases[] = {
        {"outside the bands", [](auto& d) { channel(d, 1, 5, "300.0000"); },
         "Bank 2, row 5, Frequency: 300.0000 is outside the scanner's bands"},
        {"off the raster", [](auto& d) { channel(d, 0, 3, "154.4471"); },
         "Bank 1, row 3, Frequency: 154.4471 is off the channel raster (nearest channel 154.4475)"},
        {"tag too long", [](auto& d) { channel(d, 0, 1, "154.4450", "Fire Dispatch 1"); },
         "Bank 1, row 1, Alpha Tag: \"Fire Dispatch 1\" is stored as \"Fire Dispatc\""},
        {"tag characters", [](auto& d) { channel(d, 0, 1, "154.4450", "A=B"); },
         "Bank 1, row 1, Alpha Tag: \"A=B\" is stored as \"A_B\""},
        {"unknown mode", [](auto& d) { channel(d, 0, 2, "154.4450", {}, "NFM"); },
         "Bank 1, row 2, Mode: \"NFM\" is no mode of the scanner; it is stored as AM"},
        {"DCS code in FM", [](auto& d) { channel(d, 0, 2, "154.4450", {}, "FM", "023"); },
         "Bank 1, row 2, PL/DPL: \"023\" is a DCS code but the mode is FM"},
        {"tone in DCS mode", [](auto& d) { channel(d, 0, 2, "154.4450", {}, "DCS", "67.0"); },
         "Bank 1, row 2, PL/DPL: \"67.0\" is no DCS code; mode DCS needs one"},
        {"tone not in list", [](auto& d) { channel(d, 0, 2, "154.4450", {}, {}, "66.6"); },
         "Bank 1, row 2, PL/DPL: \"66.6\" is no CTCSS tone of the scanner"},
        {"duplicate in bank",
         [](auto& d) {
             // 146.52 and 146.5200 are compared as frequencies, and the later row is the one
             // reported.
             channel(d, 3, 2, "146.52");
             channel(d, 3, 9, "146.5200");
         },
         "Bank 4, row 9, Frequency: 146.5200 is also on row 2"},
        {"band plan misses",
         [](auto& d) {
             d.system(2).cmb_type = 1; // Motorola on plan 2 (800 MHz)
             channel(d, 2, 1, "851.0125");
             channel(d, 2, 2, "154.4450");
         },
         "Bank 3, row 2, Frequency: 154.4450 is not reachable through the band plan of system 3"},
        {"motorola talkgroup",
         [](auto& d) {
             d.system(0).cmb_type = 1;
             // 03-045 has the dashed form that EDACS accepts (up to 15-157), but a Motorola system
             // allows only 0 to 65535.
             d.trunkgrid(0)->setText(4, 1, "03-045");
         },
         "System 1, row 4, Talkgroup: 03-045 is out of range for a Motorola system (0 to 65535)"},
        {"edacs talkgroup",
         [](auto& d) {
             d.system(5).cmb_type = 2;
             d.trunkgrid(5)->setText(1, 1, "2048");
         },
         "System 6, row 1, Talkgroup: 2048 is out of range for an EDACS system (0 to 2047 or "
         "00-000 to 15-157)"},
    };
    // A fresh, cleared document must itself pass, so the single expected line comes from the break
    // alone.
    for (const Case& c : cases) {
        ScannerDocument doc;
        doc.clear();
        c.brk(doc);
        EXPECT_EQ(checkLines(checkDocument(doc)), QStringList{QString::fromUtf8(c.line)}) << c.name;
    }
}

TEST(BankCheck, SoundDocumentPassesAndStepsStaySilent) {
    ScannerDocument doc;
    doc.clear();
    channel(doc, 0, 1, "154.4450", "Fire", "FM", "67.0");
    channel(doc, 0, 2, "118.0082", "Tower", "AM");
    // Search in the tone column is accepted with mode CTCSS.
    channel(doc, 0, 3, "155.4750", "Search tone", "CTCSS", "Search");
    channel(doc, 0, 4, "453.2500", "Rep", "DCS", "023");
    channel(doc, 0, 5, "0"); // an unused channel
    doc.system(1).cmb_type = 1;
    channel(doc, 1, 1, "851.0125");
    channel(doc, 1, 2, "868.9750");
    // 65535 and 15-157 are the top ends of the Motorola and EDACS ranges, and both are still
    // accepted.
    doc.trunkgrid(1)->setText(1, 1, "65535");
    doc.system(2).cmb_type = 2;
    doc.trunkgrid(2)->setText(1, 1, "15-157");
    channel(doc, 4, 1, "154.4450"); // the same frequency in another bank is fine
    EXPECT_TRUE(checkDocument(doc).empty())
        << checkLines(checkDocument(doc)).join('\n').toStdString();

    ScriptedInteraction ui;
    // With no problems the step asks nothing, shows nothing and returns true.
    EXPECT_TRUE(checkBeforeUpload(doc, ui));
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_TRUE(ui.messages.empty());
}

TEST(BankCheck, BeforeAStepAsksAndNoStops) {
    ScannerDocument doc;
    doc.clear();
    for (int r = 1; r <= 25; ++r)
        channel(doc, 0, r, QString::number(300 + r));
    ScriptedInteraction ui;
    // Answers are used in order: No stops the bin file save, and Yes lets the upload go on.
    ui.answers = {Answer::No, Answer::Yes};
    EXPECT_FALSE(checkBeforeStep(doc, ui, CheckStep::SaveBinFile));
    ASSERT_EQ(ui.questions.size(), 1u);
    const QString& text = ui.questions[0].text;
    EXPECT_TRUE(text.startsWith("The check found 25 problem(s)"));
    // With 25 problems, the question lists 20 and counts the other 5.
    EXPECT_TRUE(text.contains("and 5 more"));
    EXPECT_TRUE(text.endsWith("Save the bin file anyway?"));
    EXPECT_TRUE(checkBeforeUpload(doc, ui));
    EXPECT_TRUE(ui.questions[1].text.endsWith("Upload to the scanner anyway?"));
}
