// Writes the native text file; the record layout is in rsf_records.h.
#include "document/edition.h"
#include "document/native_files.h"
#include "document/rsf_records.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

namespace uvo::files {

namespace {

// Commas would split the value on reading; line breaks would split the record.
QString clean(const QString& text) {
    // For example, "A,B\r\nC" becomes "A;B  C", with one blank for each of the two line-break
    // characters.
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char(';'));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}

// Inner quotes are not escaped. The reader takes off only the outer pair, so they survive.
QString quoted(const QString& text) {
    return QLatin1Char('"') + clean(text) + QLatin1Char('"');
}

class RsfWriter {
  public:
    // Reserves room for 160 × 1024 characters up front, so appending the lines rarely reallocates.
    explicit RsfWriter(const ScannerDocument& doc) : doc_(doc) { out_.reserve(160 * 1024); }

    // The order matters to the reader. The header is first because the reader skips line one. Each
    // [C-BANK] comes before its [C-CHAN] rows, and each [T-SYS] comes before its [T-PLAN] rows,
    // because those records go to the bank or system opened last.
    QString write() {
        const EditionIdentity& id = edition::current();
        line(rsf::HeaderPrefix + id.programName + QLatin1Char(' ') + id.version);
        line(QStringLiteral("[MDL],x2a"));
        line(QStringLiteral("[UVO],") + clean(id.programName));
        line(QStringLiteral("[NUMBANKS],%1").arg(limits::Banks));
        line(QStringLiteral("[NUMCHAN],%1").arg(limits::ChannelsPerBank));
        features();
        for (int b = 0; b < limits::Banks; ++b)
            bank(b);
        for (int s = 0; s < limits::Systems; ++s)
            system(s);
        settings();
        return out_;
    }

  private:
    void line(const QString& text) {
        out_ += text;
        // CR LF ends every line. The reader drops the CR again.
        out_ += QLatin1String("\r\n");
    }

    void features() {
        QString l = QStringLiteral("[HASFLAGS]");
        // Features up to VScannerFolders, the first eight, are written as True, and the remaining
        // five as False. That gives 13 values in Feature order.
        for (int f = 0; f < int(rsf::Feature::Count); ++f)
            l += f <= int(rsf::Feature::VScannerFolders) ? QLatin1String(",True")
                                                         : QLatin1String(",False");
        line(l);
    }

    // Every row that holds any text, so that nothing typed is lost; the
    // reader puts the cells back by row number.
    void rows(const QString& tag, const Grid* g) {
        // Row 0 and column 0 are never written. Each row that is written carries all columns
        // 1..cols-1, empty ones included, so the reader puts every cell back in place.
        for (int r = 1; r < g->rows(); ++r) {
            bool any = false;
            for (int c = 1; c < g->cols() && !any; ++c)
                any = !g->text(r, c).isEmpty();
            if (!any) continue;
            QString l = tag + QString::number(r);
            for (int c = 1; c < g->cols(); ++c) {
                l += QLatin1Char(',');
                l += quoted(g->text(r, c));
            }
            line(l);
        }
    }

    void bank(int b) {
        const BankTable& t = doc_.banks();
        // One arg() call: a name holding "%1" must not be taken for a marker.
        line(QStringLiteral("[C-BANK],%1,%2,%3")
                 .arg(QString::number(b), quoted(t.name[b]), QString::number(t.enabled[b])));
        rows(QStringLiteral("[C-CHAN],"), doc_.convgrid(b));
    }

    void system(int s) {
        const TrunkSettings& t = doc_.system(s);
        // Carries the name and enabled flag of bank-table slot s. The reader takes only s from
        // this record.
        line(QStringLiteral("[T-BANK],%1,%2,%3")
                 .arg(QString::number(s), quoted(doc_.banks().name[s]),
                      QString::number(doc_.banks().enabled[s])));

        QStringList p(rsf::ParamCount);
        // For the eye only. The reader takes the type from the plain index written after s.
        // value() yields an empty text for an index outside the list.
        p[rsf::TypeName] = lists::systemTypes().value(t.cmb_type);
        QStringList fleet;
        for (int v : t.cm_b)
            fleet << QString::number(v);
        p[rsf::FleetMap] = fleet.join(QLatin1Char(' '));
        p[rsf::BaseFreq] = t.txt_fr;
        p[rsf::Offset] = t.txt_off;
        p[rsf::Step] = t.cm_step;
        p[rsf::SystemId] = t.txt_idd;
        p[rsf::IdDisplay] = QString::number(t.cm_afs);
        for (int k = 0; k < 5; ++k)
            p[rsf::Option1 + k] = QString::number(int(t.chk_sb[k]));
        // Each set option ORs its bit into one byte. The reader splits it again with the same two
        // bit tables.
        int bands = 0;
        for (int k = 0; k < 3; ++k)
            bands |= t.opt_3600[k] ? rsf::Opt3600Bits[k] : 0;
        for (int k = 0; k < 2; ++k)
            bands |= t.opt_9600[k] ? rsf::Opt9600Bits[k] : 0;
        p[rsf::BandOptions] = QString::number(bands);
        // The system number and type are written plain, followed by the 13 quoted parameters: 15
        // values, as the reader requires.
        QString l = QStringLiteral("[T-SYS],%1,%2").arg(s).arg(t.cmb_type);
        for (const QString& v : p)
            l += QLatin1Char(',') + quoted(v);
        line(l);

        const BandPlanTable& plan = doc_.bandPlan(s);
        // Plan rows 1..PlanRows, columns 1..5. Column 6 of row 1 goes separately in [X-PLANFREQ].
        for (int r = 1; r <= bandplan::PlanRows; ++r) {
            QString pl = QStringLiteral("[T-PLAN]");
            for (int c = 1; c <= 5; ++c)
                pl += QLatin1Char(',') + quoted(plan.at(r, c));
            line(pl);
        }
        line(QStringLiteral("[X-PLANFREQ],") + quoted(plan.at(1, 6)));
        rows(QStringLiteral("[T-CHAN],"), doc_.trunkgrid(s));
    }

    void settings() {
        const ScannerSettings& st = doc_.settings();
        const auto& sr = st.serviceSearch;
        line(QStringLiteral("[SETTINGS],0"));
        // The digit strings are cleaned but not quoted. The reader's unquote accepts them either
        // way.
        line(QStringLiteral("[SR-MAR],") + clean(st.marineDigits));
        line(QStringLiteral("[SR-CB],") + clean(st.cbDigits));
        line(QStringLiteral("[SR-FRS],") + clean(st.frsDigits));
        for (int k = 3; k <= 7; ++k)
            line(QStringLiteral("[SR-%1],%2,%3,%4")
                     .arg(k)
                     .arg(sr[k].value[0])
                     .arg(sr[k].value[1])
                     .arg(sr[k].value[2]));
        line(QStringLiteral("[STALK-1],0,%1,0").arg(sr[6].value[1]));
        line(QStringLiteral("[STALK-2],0,%1,0").arg(sr[7].value[1]));
        // [LIMIT] carries its frequencies unquoted, and only when both are set. Otherwise
        // [X-LIMIT] writes all three quoted, so an empty frequency or name still round-trips.
        if (!st.limitLow.isEmpty() && !st.limitHigh.isEmpty())
            line(QStringLiteral("[LIMIT],0,%1,%2,%3")
                     .arg(clean(st.limitLow), clean(st.limitHigh), quoted(st.limitName)));
        else
            line(QStringLiteral("[X-LIMIT],%1,%2,%3")
                     .arg(quoted(st.limitLow), quoted(st.limitHigh), quoted(st.limitName)));
        QString oms = QStringLiteral("[OMS],0");
        for (const QString& w : st.welcome)
            oms += QLatin1Char(',') + quoted(w);
        line(oms);
        line(QStringLiteral("[X-FREQ3],") + quoted(st.frequency3));
        QString num = QStringLiteral("[X-NUMERIC]");
        for (int v : st.numeric)
            num += QLatin1Char(',') + QString::number(v);
        line(num);
        line(QStringLiteral("[X-WORD],%1").arg(st.settingsWord));
        line(QStringLiteral("[X-TEXT2],") + quoted(st.secondText));
        line(QStringLiteral("[X-TONE],%1,%2").arg(st.toneMode).arg(quoted(st.tone)));
        line(QStringLiteral("[X-PRIO],%1,%2,%3")
                 .arg(int(st.chk_prio12))
                 .arg(int(st.chk_prio13))
                 .arg(int(st.chk_prio14)));
        QString c6 = QStringLiteral("[X-CHECK6]");
        for (bool b : st.check6)
            c6 += b ? QLatin1String(",1") : QLatin1String(",0");
        line(c6);
        // The closed flags have no place in "[C-BANK]" (other programs read
        // exactly three values there), so they travel in a record of their own.
        QString closed = QStringLiteral("[X-CLOSED]");
        for (int b = 0; b < limits::Banks; ++b)
            closed += QLatin1Char(',') + QString::number(doc_.banks().closed[b]);
        line(closed);
        line(QStringLiteral("[X-DTS],%1,%2,%3,%4")
                 .arg(st.dtsExtraByte)
                 .arg(st.dtsField12221)
                 .arg(st.dtsRecordBytes[0])
                 .arg(st.dtsRecordBytes[1]));
        // Written last, after every visible setting. Only slots that differ from a new document
        // appear.
        hiddenSlots();
    }

    // What a new document holds in the slots below; only differences are
    // written.
    void hiddenSlots() {
        const BankTable& t = doc_.banks();
        for (int b = limits::Banks; b < limits::BankNameSlots; ++b) {
            // Slots at or beyond ClosedFlagSlots have no closed flag and count as 0.
            const int closed = b < limits::ClosedFlagSlots ? t.closed[b] : 0;
            // A new document names slot b "Bank b+1", enabled with no closed flag. Slot 10, for
            // example, is written only if its name is not "Bank 11", its enabled value is not 1,
            // or it is closed.
            if (t.name[b] != QStringLiteral("Bank %1").arg(b + 1) || t.enabled[b] != 1 ||
                closed != 0)
                line(QStringLiteral("[X-BANK],%1,%2,%3,%4")
                         .arg(QString::number(b), quoted(t.name[b]), QString::number(t.enabled[b]),
                              QString::number(closed)));
        }
        BandPlanTable fresh;
        bandplan::apply(fresh, 2);
        for (int s = 0; s < bandplan::Systems; ++s) {
            const BandPlanTable& plan = doc_.bandPlan(s);
            for (int r = 0; r < BandPlanTable::Rows; ++r)
                for (int c = 0; c < BandPlanTable::Columns; ++c) {
                    // Cells already carried by [T-PLAN] and [X-PLANFREQ] for systems below
                    // limits::Systems are skipped. Every other cell is written only if it differs
                    // from the fresh table.
                    const bool written = s < limits::Systems &&
                                         ((r >= 1 && r <= bandplan::PlanRows && c >= 1 && c <= 5) ||
                                          (r == 1 && c == 6));
                    if (!written && plan.at(r, c) != fresh.at(r, c))
                        line(QStringLiteral("[X-PLAN],%1,%2,%3,%4")
                                 .arg(s)
                                 .arg(r)
                                 .arg(c)
                                 .arg(quoted(plan.at(r, c))));
                }
        }
        const ServiceSearchOptions freshSearch;
        for (int k = 0; k < 3; ++k) {
            const ServiceSearchOptions& o = doc_.settings().serviceSearch[k];
            // Only slots 0..2 are covered here. Slots 3..7 are already written as [SR-3]..[SR-7].
            if (!(o == freshSearch))
                line(QStringLiteral("[X-SR],%1,%2,%3,%4")
                         .arg(k)
                         .arg(o.value[0])
                         .arg(o.value[1])
                         .arg(o.value[2]));
        }
    }

    const ScannerDocument& doc_;
    QString out_;
};

} // namespace

QByteArray rsfText(const ScannerDocument& doc) {
    // Builds the whole text in memory and encodes it as UTF-8, which the reader tries first.
    return RsfWriter(doc).write().toUtf8();
}

FileResult writeRsf(const QString& path, const ScannerDocument& doc) {
    return saveWhole(path, rsfText(doc));
}

} // namespace uvo::files
