/*
 * Builds test documents. Channel grids, trunk systems with their talkgroups and band plans, and
 * scalar settings each get values from loop indices plus a seed, so two calls with the same seed
 * fill the same values. fillEverything runs the three fillers in order. mhz and digits make the
 * frequency and digit-string texts the fillers store.
 */
#pragma once
// A document with every field the memory image holds set to a value away from
// its default, in the text forms the decoder produces.

#include "document/edacs.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QString>

namespace uvo::fixture {

// 4-decimal MHz text without leading zeros, from units of 0.0125 MHz above `base`.
inline QString mhz(int base, int steps) {
    // For example, base 100 and 3 steps give 375 ten-thousandths, so "100.0375"; 900 steps give
    // 112500, so "111.2500".
    const int tenThousandths = steps * 125;
    return QStringLiteral("%1.%2")
        .arg(base + tenThousandths / 10000)
        .arg(tenThousandths % 10000, 4, 10, QLatin1Char('0'));
}

inline QString digits(int count, int seed) {
    QString s;
    for (int i = 0; i < count; ++i)
        s += QChar(u'0' + (i * 7 + seed) % 10);
    return s;
}

inline void fillChannels(ScannerDocument& doc, int seed = 0) {
    static const char* modes[] = {"FM", "AM", "MOT", "EDACS", "CTCSS", "DCS", "LTR"};
    for (int b = 0; b < limits::Banks; ++b) {
        Grid* g = doc.convgrid(b);
        for (int row = 1; row <= limits::ChannelsPerBank; ++row) {
            // n mixes the channel's overall index with the seed, so the mode, tone, frequency and
            // flags all shift with the seed.
            const int n = ScannerDocument::channelIndex(b, row) + seed;
            // Rows 7, 14, 21 and so on stay empty.
            if (row % 7 == 0) continue; // some empty rows
            const QString mode = QString::fromLatin1(modes[n % 7]);
            QString tone;
            // DCS and CTCSS modes always get a code from their own list. Other modes get a CTCSS
            // tone when n is a multiple of 3, picked from index 1 on, and otherwise none.
            if (mode == QLatin1String("DCS"))
                tone = lists::dcs()[1 + n % 112];
            else if (mode == QLatin1String("CTCSS"))
                tone = lists::ctcss()[n % 51];
            else if (n % 3 == 0)
                tone = lists::ctcss()[1 + n % 50];
            g->setText(row, 1, mhz(100 + n % 800, n));
            // left(12) cuts the name to twelve characters.
            g->setText(row, 2, QStringLiteral("Ch %1-a_b.(%2)").arg(n).arg(seed).left(12));
            g->setText(row, 3, mode);
            g->setText(row, 4, tone);
            // Bits 0, 1 and 2 of n set columns 5, 6 and 7.
            g->setText(row, 5, n & 1 ? QStringLiteral("On") : QString());
            g->setText(row, 6, n & 2 ? QStringLiteral("On") : QString());
            g->setText(row, 7, n & 4 ? QStringLiteral("On") : QString());
        }
    }
}

inline void fillTrunk(ScannerDocument& doc, int seed = 0) {
    for (int s = 0; s < limits::Systems; ++s) {
        TrunkSettings& t = doc.system(s);
        t.cmb_type = (s + seed) % 3;
        t.cm_afs = (s + seed) % 2;
        for (int i = 0; i < 8; ++i)
            t.cm_b[i] = (s + i + seed) % 15;
        t.cm_step = lists::trunkSteps()[(s + seed) % lists::trunkSteps().size()];
        t.txt_fr = mhz(400 + s, s + 1 + seed);
        t.txt_off = QString::number(100 + s + seed);
        t.txt_idd = QString::number(4000 + s * 111 + seed);
        for (int k = 0; k < 5; ++k)
            t.chk_sb[k] = ((s + seed) >> k) & 1;
        for (int k = 0; k < 3; ++k)
            t.opt_3600[k] = ((s + seed + k) % 3) == 0;
        for (int k = 0; k < 2; ++k)
            t.opt_9600[k] = ((s + seed + k) % 2) == 0;
        // Talkgroup words are written through edacs::toAfs only for type 2 with cm_afs set.
        const bool afs = t.cmb_type == 2 && t.cm_afs == 1;
        Grid* g = doc.trunkgrid(s);
        for (int tg = 1; tg <= limits::TalkgroupsPerSystem; ++tg) {
            // Talkgroups where tg + s is a multiple of 11 stay empty.
            if ((tg + s) % 11 == 0) continue;
            const int word = 1 + (tg * 13 + s + seed) % 2000; // below 2048: valid for EDACS too
            g->setText(tg, 1, afs ? edacs::toAfs(word) : QString::number(word));
            g->setText(tg, 2, QStringLiteral("TG %1,%2").arg(s).arg(tg));
            g->setText(tg, 3, (tg + seed) % 4 == 0 ? QStringLiteral("On") : QString());
        }
        BandPlanTable& plan = doc.bandPlan(s);
        static const char* steps[] = {"25.0", "12.50", "6.25", "5.0", "18.75", "0.25"};
        for (int row = 1; row <= 6; ++row) {
            plan.set(row, 1, QString::number(row * 100 + s));
            // Row 6 gets the fixed upper bound 65535.
            plan.set(row, 2, row == 6 ? QStringLiteral("65535") : QString::number(row * 100 + 99));
            plan.set(row, 3, QString::number(row * 10 + seed));
            plan.set(row, 4,
                     QStringLiteral("%1").arg(mhz(100 + 100 * row, s + seed), 8, QChar(u'0')));
            plan.set(row, 5, QString::fromLatin1(steps[(row + s + seed) % 6]));
        }
    }
}

inline void fillSettings(ScannerDocument& doc, int seed = 0) {
    ScannerSettings& st = doc.settings();
    st.limitName = QStringLiteral("Low Band %1").arg(seed);
    st.limitLow = seed ? QStringLiteral("29.2400") : QStringLiteral("30.0125");
    st.limitHigh = QStringLiteral("1240.0000");
    st.frequency3 = mhz(162, seed + 44);
    // The image holds all three values of searches 3 and 5, value 1 of 4 and 7.
    for (int i : {3, 5})
        st.serviceSearch[i].value = {10 * i + seed, 200 - i - seed, 30 + i + seed};
    for (int i : {4, 7})
        st.serviceSearch[i].value[0] = 10 * i + seed;
    st.marineDigits = digits(60, seed + 1);
    st.cbDigits = digits(40, seed + 2);
    // Only the first 27 FRS digits are in the image; the others keep the default.
    st.frsDigits = digits(27, seed + 3) + QString(7, u'2');
    st.numeric = {1 + seed, 2 + seed, 3 + seed, 4 + seed, 5 + seed};
    st.settingsWord = 4321 + seed;
    st.secondText = QStringLiteral("Second %1").arg(seed);
    st.welcome = {QStringLiteral("  Hello"), QStringLiteral("World %1").arg(seed),
                  QStringLiteral(" line, three"), QStringLiteral("four")};
    st.toneMode = 1;
    st.tone = lists::dcs()[5 + seed];
    // Inverted so it differs from whatever the default is.
    st.chk_prio12 = !st.chk_prio12;
    st.chk_prio13 = true;
    st.chk_prio14 = seed % 2 == 0;
    st.check6 = {true, false, true, true, false, seed % 2 == 1, true};
    st.dtsExtraByte = 77 + seed;
    st.dtsField12221 = 88 + seed;
    st.dtsRecordBytes = {11 + seed, 22 + seed};
}

inline void fillEverything(ScannerDocument& doc, int seed = 0) {
    fillChannels(doc, seed);
    fillTrunk(doc, seed);
    fillSettings(doc, seed);
}

} // namespace uvo::fixture
