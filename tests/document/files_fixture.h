/*
 * Builds fixture data for the file tests. fillFullDocument fills a ScannerDocument with values
 * that change with bank, row, system and slot, so a field that a writer drops or a reader
 * misplaces breaks a round-trip comparison. p96Stream produces the bytes of a .p96 download from
 * LineData and a link table. Both the command tests and the p96 tests build their input through
 * it.
 */
#pragma once
// A document with every field away from its default: 500 channels, 1500
// talkgroups, all systems, plans and settings. Used by the file tests and the
// file benchmark.

#include "document/image_codec.h"
#include "document/native_files.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::fixture {

inline void fillFullDocument(ScannerDocument& doc) {
    // The guard lives until the function returns, so the whole fill runs under it.
    ScannerDocument::LoadGuard guard(doc);
    const QStringList modes = lists::pro96Modes();
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        // Names hold a double quote and a non-ASCII letter, which a text writer has to escape and
        // encode correctly.
        doc.banks().name[b] = QStringLiteral("Bank\"%1\" Ü").arg(b);
        // enabled and closed alternate in opposite phase: bank 0 is disabled and closed, bank 1
        // enabled and open.
        doc.banks().enabled[b] = b % 2;
        doc.banks().closed[b] = (b + 1) % 2;
        for (int r = 1; r <= limits::ChannelsPerBank; ++r) {
            // n numbers channels across banks. It picks the mode and the frequency, so n = 8 gives
            // 140.1000.
            const int n = ScannerDocument::channelIndex(b, r);
            const QString mode = modes[n % modes.size()];
            g->setText(r, 1, QString::number(140.0 + n * 0.0125, 'f', 4));
            g->setText(r, 2, QStringLiteral("Tag %1").arg(n));
            g->setText(r, 3, mode);
            // Tones come from positions 1 to 112 of the DCS list or 1 to 50 of the CTCSS list,
            // chosen to match the mode.
            g->setText(r, 4,
                       mode == QLatin1String("DCS") ? lists::dcs()[1 + n % 112]
                                                    : lists::ctcss()[1 + n % 50]);
            g->setText(r, 5, n % 2 ? QStringLiteral("On") : QString());
            g->setText(r, 6, n % 3 ? QStringLiteral("On") : QString());
            g->setText(r, 7, n % 5 ? QString() : QStringLiteral("On"));
            // Leading and trailing spaces, a quote, an en dash and an umlaut show whether notes
            // are trimmed or re-encoded.
            g->setText(r, 8, QStringLiteral(" note \"%1\" – Zürich ").arg(n));
        }
    }
    for (int s = 0; s < limits::Systems; ++s) {
        TrunkSettings& t = doc.system(s);
        t.cmb_type = s % 3;
        for (int k = 0; k < 8; ++k)
            t.cm_b[k] = (s + k) % 15;
        t.cm_afs = s % 2;
        // Indexed by system number, so the step list must have at least limits::Systems entries.
        t.cm_step = lists::trunkSteps()[s];
        t.txt_fr = QStringLiteral("85%1.0125").arg(s);
        t.txt_off = QString::number(380 + s);
        t.txt_idd = QString::number(1000 + s);
        for (int k = 0; k < 5; ++k)
            t.chk_sb[k] = (s + k) % 2;
        for (int k = 0; k < 3; ++k)
            t.opt_3600[k] = (s + k) % 3 == 0;
        for (int k = 0; k < 2; ++k)
            t.opt_9600[k] = (s + k) % 2 == 1;
        doc.applyBandPlan(s, s);
        doc.bandPlan(s).set(1, 6, QStringLiteral("123.%1000").arg(s));
        Grid* g = doc.trunkgrid(s);
        for (int r = 1; r <= limits::TalkgroupsPerSystem; ++r) {
            // IDs step by 16 within a system: system 2, row 150 gives 4400.
            g->setText(r, 1, QString::number(s * 1000 + r * 16));
            g->setText(r, 2, QStringLiteral("TG %1-%2").arg(s).arg(r));
            g->setText(r, 3, r % 4 ? QString() : QStringLiteral("On"));
            g->setText(r, 4, QStringLiteral("tg note %1").arg(r));
        }
    }
    ScannerSettings& st = doc.settings();
    st.limitName = QStringLiteral("My Limits");
    st.limitLow = QStringLiteral("150.0000");
    st.limitHigh = QStringLiteral("155.5000");
    st.frequency3 = QStringLiteral("162.5500");
    for (int k = 3; k <= 7; ++k)
        st.serviceSearch[k].value = {k, 100 + k, 1000 * k};
    // Digit strings of 60, 40 and 34 characters.
    st.marineDigits = QString(60, QLatin1Char('1'));
    st.cbDigits = QStringLiteral("0123456789").repeated(4);
    st.frsDigits = QString(34, QLatin1Char('7'));
    st.numeric = {1, 2, 3, 4, 5};
    st.settingsWord = 51234;
    st.secondText = QStringLiteral("Second text");
    st.welcome = {QStringLiteral("Line one"), QStringLiteral(" two "), QString(),
                  QStringLiteral("4")};
    st.toneMode = 1;
    st.tone = QStringLiteral("023");
    st.chk_prio12 = true;
    st.chk_prio14 = true;
    st.check6 = {true, false, true, true, false, false, true};
    st.dtsExtraByte = 77;
    st.dtsField12221 = 4321;
    st.dtsRecordBytes = {200, 1};
    // Slots the PRO-96 window does not show still survive a save.
    st.serviceSearch[1].value = {1, 2, 3};
    doc.banks().name[57] = QStringLiteral("Far away");
    doc.banks().enabled[57] = 0;
    doc.banks().closed[20] = 1;
    doc.applyBandPlan(17, 3);
    doc.bandPlan(4).set(9, 2, QStringLiteral("row nine"));
    // Cell (0, 0) lies before the first row and column that the loops above start from.
    doc.bandPlan(0).set(0, 0, QStringLiteral("corner"));
}

// A main-memory download stream as the scanner sends it, saved as a .p96:
// `lead` stray bytes, then per line 0x55, the scrambled bytes and A, B, X.
inline QByteArray p96Stream(const LineData& d, const records::LinkTable& key, int lead = 3) {
    // lead stray bytes come before the first 0x55 marker, so the reader has to find the first line
    // marker, not assume it is at offset 0.
    QByteArray s(lead, '\x07');
    for (const QByteArray& l : d.line) {
        int sum = 0;
        quint8 x = 0;
        // Sum and XOR are taken over the plain bytes. a is the low byte of the sum, and the high
        // byte follows it in the stream.
        for (char c : l) {
            sum += quint8(c);
            x ^= quint8(c);
        }
        const quint8 a = quint8(sum % 256);
        s += char(0x55);
        // Each of the 64 bytes is XORed with its key entry and both checks, so a wrong key or a
        // changed byte fails the line's checks. Every line must hold at least 64 bytes.
        for (int j = 0; j < 64; ++j)
            s += char(quint8(l[j]) ^ key[j] ^ a ^ x);
        s += char(a);
        s += char(sum / 256);
        s += char(x);
    }
    // With 511 lines of 68 bytes, a lead of 3 gives 34751 bytes, padded with 3 zeros to 34754. A
    // lead of 6 fills it exactly.
    s.append(QByteArray(files::P96FileLength - s.size(), '\0'));
    return s;
}

} // namespace uvo::fixture
