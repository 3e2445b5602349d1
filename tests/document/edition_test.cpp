/*
 * Checks how the edition layer maps a product name to a model number, and how set_scanner fills an
 * EditionIdentity for a model, including any message it reports through ScriptedInteraction.
 */
#include "document/edition.h"
#include "document/interaction.h"

#include <gtest/gtest.h>

using namespace uvo;

TEST(Edition, ProductNameSelectsTheModelAndUnknownNamesRunAs300) {
    const std::pair<const char*, int> cases[] = {
        {"UVO96", 96},
        {"UVO300", 300},
        {"UVO404", 100},
        {"UVO135", 135},
        {"UVO137", 137},
        {"UVO160", 160},
        {"UVO2000", 200},
        {"UVO1500", 1500},
        {"UVO90", 1090},
        {"UVO20", 1020},
        {"UVO ICOM SERIES", 1006},
        // Compared exactly, and only names of the product table count.
        {"uvo96", 300},
        {"UVO96 ", 300},
        {"", 300},
        {"PRO96", 300},
        {"UVO444", 300},
        {"UVO-alfa", 300},
    };
    // Matching is exact: other case, trailing blanks and names outside the product table all fall
    // back to 300, and several names map to numbers other than their digits.
    for (const auto& [name, model] : cases)
        EXPECT_EQ(edition::modelForProduct(name), model) << name;
}

TEST(Edition, Pro96IdentityAndParameters) {
    ScriptedInteraction ui;
    const EditionIdentity id = edition::set_scanner(96, &ui);
    EXPECT_EQ(id.modelNumber, 96);
    EXPECT_EQ(id.programName, "UVO96");
    EXPECT_EQ(id.modelText, "Radioshack PRO-96/PRO-2096/DTS-96");
    EXPECT_EQ(id.version, "1.24 build - 001");
    // 511 lines of 64 give the 32704-byte PRO-96 image; 32640 is the 510-line DTS-96 length.
    EXPECT_EQ(id.lines, 511);
    EXPECT_EQ(id.expectedLength, 32704);
    EXPECT_EQ(id.secondLength, 32640);
    EXPECT_EQ(id.banks, 10);
    EXPECT_EQ(id.channelsPerBank, 50);
    EXPECT_EQ(id.alphaTagLength, 12);
    EXPECT_FALSE(id.bankOffsetsRecord);
    EXPECT_TRUE(ui.messages.empty());
    // This program is built as the PRO-96 edition.
    EXPECT_EQ(edition::current().programName, "UVO96");
    EXPECT_EQ(edition::current().modelNumber, 96);
}

TEST(Edition, OtherBranchesAndTheirStartUpMessages) {
    ScriptedInteraction ui;
    EXPECT_EQ(edition::set_scanner(300, &ui).modelText,
              "GRE PSR300/400(C) RS PRO163/164/97/2055 MFJ8322");
    EXPECT_EQ(edition::set_scanner(444, &ui).programName, "UVO444");
    EXPECT_EQ(edition::set_scanner(1, &ui).modelText, "AOR AR-ALPHA");
    // These three models set an identity without any message, while 1500 and 1020 each report one.
    EXPECT_TRUE(ui.messages.empty());
    edition::set_scanner(1500, &ui);
    EXPECT_EQ(ui.lastMessage(), "WARNING beta version! Use at your own risk.");
    edition::set_scanner(1020, &ui);
    EXPECT_EQ(ui.lastMessage(), "check filter_set routine!!");
}

TEST(Edition, ModelWithoutABranchAsksToBeDefined) {
    ScriptedInteraction ui;
    const EditionIdentity id = edition::set_scanner(97, &ui);
    EXPECT_EQ(ui.lastMessage(), "please define scanner model");
    // Besides the message, an unknown model leaves the identity texts empty.
    EXPECT_TRUE(id.programName.isEmpty());
    EXPECT_TRUE(id.modelText.isEmpty());
    EXPECT_TRUE(id.version.isEmpty());
}

TEST(Edition, FileFilter) {
    EXPECT_EQ(edition::fileFilter(),
              "UVO96 Binary Files|*.bin|RS CSV Data Files|*.rsf|All Files|*.*");
}
