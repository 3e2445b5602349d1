// Reads the native text file record by record; the layout is in
// rsf_records.h. Each record is parsed completely before it touches the
// document, so a bad record changes nothing and the records before it stay.
#include "document/interaction.h"
#include "document/native_files.h"
#include "document/rsf_records.h"
#include "document/scanner_document.h"
#include "document/value_lists.h"

#include <QStringDecoder>
#include <optional>

namespace uvo::files {

namespace {

// A record handler's outcome: 0 or one of the rsf::Err numbers.
using Status = int;

// Takes off one pair of enclosing quotes, so "\"a\"b\"" keeps its inner quote as a"b. A value with
// only an opening quote loses just that quote. A lone " is one character long, so it falls to the
// second case and becomes empty.
QString unquote(const QString& v) {
    if (v.size() >= 2 && v.startsWith(QLatin1Char('"')) && v.endsWith(QLatin1Char('"')))
        return v.mid(1, v.size() - 2);
    if (v.startsWith(QLatin1Char('"'))) return v.mid(1);
    return v;
}

// On success the value goes to out; on any failure out keeps what it held. Handlers can therefore
// parse straight into document fields. Quotes and blanks around the number are ignored. Parsing as
// 64-bit keeps a huge value such as 99999999999 in ErrOverflow rather than ErrNotNumber.
Status number(const QString& v, int lo, int hi, int& out) {
    bool ok = false;
    const qlonglong n = unquote(v).trimmed().toLongLong(&ok);
    if (!ok) return rsf::ErrNotNumber;
    if (n < lo || n > hi) return rsf::ErrOverflow;
    out = int(n);
    return 0;
}

// 1/0 (any other whole number counts as set), and the True/False of older files.
Status flag(const QString& v, bool& out) {
    const QString t = unquote(v).trimmed();
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (ok)
        out = n != 0;
    else if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        out = true;
    else if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        out = false;
    else
        return rsf::ErrNotNumber;
    return 0;
}

// The character check runs before the length check. So "12a" gives ErrNotNumber, and a 59-digit
// string where 60 are needed gives ErrOverflow. Quotes are taken off, but blanks count as
// non-digits.
Status digits(const QString& v, int length, QString& out) {
    const QString t = unquote(v);
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return rsf::ErrNotNumber;
    if (t.size() != length) return rsf::ErrOverflow;
    out = t;
    return 0;
}

// Returns the first non-zero status from the enclosing handler at once. Every handler parses all
// its values before storing any of them, so an early return leaves the document as it was.
#define UVO_TRY(expr)                                                                              \
    do {                                                                                           \
        if (const Status st_ = (expr)) return st_;                                                 \
    } while (false)

// Routes each record to a handler by its tag. It keeps the context that later records depend on:
// the bank opened by [C-BANK] receives the [C-CHAN] rows, the system opened by [T-BANK] receives
// the [T-CHAN] rows, and the system set by [T-SYS] receives the [T-PLAN] rows.
class RsfReader {
  public:
    RsfReader(ScannerDocument& doc, Interaction* ui) : doc_(doc), ui_(ui) {}

    // Returns 0, or the error number of the record.
    Status record(const QString& line) {
        // The split is safe because values never hold commas. Even an empty line would yield one
        // element, so takeFirst always has something to take.
        QStringList v = line.split(QLatin1Char(','));
        const QString tag = v.takeFirst().trimmed();
        // A line without a leading bracket is not a record. It is accepted and ignored, and it
        // does not count towards sawRecords.
        if (!tag.startsWith(QLatin1Char('['))) return 0;
        // Any bracketed tag counts as a record, including the ones skipped at the end. A file of
        // another edition is therefore still recognised.
        known_ = true;
        if (tag == QLatin1String("[C-BANK]")) return bank(v);
        if (tag == QLatin1String("[C-CHAN]")) return rows(v, doc_.convgrid(bank_));
        if (tag == QLatin1String("[T-BANK]")) return tbank(v);
        if (tag == QLatin1String("[T-SYS]")) return tsys(v);
        if (tag == QLatin1String("[T-PLAN]")) return plan(v);
        if (tag == QLatin1String("[X-PLANFREQ]")) return planFreq(v);
        if (tag == QLatin1String("[T-CHAN]")) return rows(v, doc_.trunkgrid(tbank_));
        ScannerSettings& st = doc_.settings();
        if (tag == QLatin1String("[SR-MAR]"))
            return need(v, 1) ? digits(v[0], 60, st.marineDigits) : rsf::ErrTooFew;
        if (tag == QLatin1String("[SR-CB]"))
            return need(v, 1) ? digits(v[0], 40, st.cbDigits) : rsf::ErrTooFew;
        if (tag == QLatin1String("[SR-FRS]"))
            return need(v, 1) ? digits(v[0], 34, st.frsDigits) : rsf::ErrTooFew;
        // Matches [SR-3] through [SR-7]. The tag number is the index into serviceSearch, so [SR-5]
        // fills serviceSearch[5].
        for (int k = 3; k <= 7; ++k)
            if (tag == QStringLiteral("[SR-%1]").arg(k)) return search(v, k);
        if (tag == QLatin1String("[STALK-1]")) return stalk(v, 6);
        if (tag == QLatin1String("[STALK-2]")) return stalk(v, 7);
        if (tag == QLatin1String("[LIMIT]")) return limit(v, 1);
        if (tag == QLatin1String("[X-LIMIT]")) return limit(v, 0);
        if (tag == QLatin1String("[OMS]")) return welcome(v);
        if (tag == QLatin1String("[X-FREQ3]")) return text(v, st.frequency3);
        if (tag == QLatin1String("[X-TEXT2]")) return text(v, st.secondText);
        if (tag == QLatin1String("[X-NUMERIC]")) return numeric(v);
        if (tag == QLatin1String("[X-WORD]"))
            return need(v, 1) ? number(v[0], 0, 65535, st.settingsWord) : rsf::ErrTooFew;
        if (tag == QLatin1String("[X-TONE]")) return tone(v);
        if (tag == QLatin1String("[X-PRIO]")) return prio(v);
        if (tag == QLatin1String("[X-CHECK6]")) return check6(v);
        if (tag == QLatin1String("[X-CLOSED]")) return closedFlags(v);
        if (tag == QLatin1String("[X-DTS]")) return dts(v);
        if (tag == QLatin1String("[X-BANK]")) return hiddenBank(v);
        if (tag == QLatin1String("[X-PLAN]")) return hiddenPlan(v);
        if (tag == QLatin1String("[X-SR]")) return hiddenSearch(v);
        return 0; // [MDL], [UVO], [HASFLAGS], [SETTINGS] and other editions' records
    }

    // True once any bracketed tag was seen. parseRsf uses it to tell an RS file with no useful
    // records from a file of some other kind.
    [[nodiscard]] bool sawRecords() const { return known_; }

  private:
    static bool need(const QStringList& v, int n) { return v.size() >= n; }

    // A bank number outside 0..Banks-1 is reported as ErrTooFew (9), not 6, as the error table
    // lists it. The fourth value, closed, only comes from older files. Without it, the bank's
    // closed flag stays as it was.
    Status bank(const QStringList& v) {
        if (!need(v, 3)) return rsf::ErrTooFew;
        int b = 0, enabled = 0;
        bool on = false, closed = false;
        if (const Status st = number(v[0], 0, limits::Banks - 1, b))
            return st == rsf::ErrOverflow ? rsf::ErrTooFew : st;
        UVO_TRY(flag(v[2], on));
        enabled = on ? 1 : 0;
        if (v.size() >= 4) UVO_TRY(flag(v[3], closed));
        BankTable& t = doc_.banks();
        t.name[b] = unquote(v[1]);
        t.enabled[b] = enabled;
        if (v.size() >= 4) t.closed[b] = closed ? 1 : 0;
        // Later [C-CHAN] records go into this bank's grid until the next [C-BANK]. Before any
        // [C-BANK] they go to bank 0.
        bank_ = b;
        if (ui_) ui_->status(QStringLiteral("Open bank: %1").arg(b));
        return 0;
    }

    // The name and enabled values of [T-BANK] are ignored. The bank table gets them from [C-BANK].
    // Only the system number is kept, for the [T-CHAN] rows that follow.
    Status tbank(const QStringList& v) {
        if (!need(v, 1)) return rsf::ErrTooFew;
        int s = 0;
        if (const Status st = number(v[0], 0, limits::Systems - 1, s))
            return st == rsf::ErrOverflow ? rsf::ErrTooFew : st;
        tbank_ = s;
        if (ui_) ui_->status(QStringLiteral("Open T bank: %1").arg(s));
        return 0;
    }

    // [C-CHAN] / [T-CHAN]: row number, then the cells in column order. Cells
    // beyond the grid's columns are ignored.
    static Status rows(const QStringList& v, Grid* g) {
        // A null grid is reported as ErrTooFew, like a bank or system with no grid. Row 0 is
        // rejected as out of range, so rows start at 1.
        if (!need(v, 2) || !g) return rsf::ErrTooFew;
        int r = 0;
        if (const Status st = number(v[0], 1, g->rows() - 1, r))
            return st == rsf::ErrOverflow ? rsf::ErrTooFew : st;
        // Value i goes to column i. Column 0 is never written, and a short record leaves the
        // remaining cells as they were.
        for (int i = 1; i < v.size() && i < g->cols(); ++i)
            g->setText(r, i, unquote(v[i]));
        return 0;
    }

    Status tsys(const QStringList& v) {
        // Needs 15 values: the system number, the type index, and the 13 parameters. The
        // parameters are read from p by their TrunkParam slot. The TypeName text in slot 0 is not
        // read, because the type comes from the index in v[1].
        if (!need(v, 2 + rsf::ParamCount)) return rsf::ErrTooFew;
        int s = 0;
        if (const Status st = number(v[0], 0, limits::Systems - 1, s))
            return st == rsf::ErrOverflow ? rsf::ErrTooFew : st;
        // Starts from a default TrunkSettings and replaces the system in one assignment. Any field
        // this record does not carry is reset, not kept.
        TrunkSettings t;
        UVO_TRY(number(v[1], 0, int(lists::systemTypes().size()) - 1, t.cmb_type));
        const QStringList p = v.mid(2);
        const QStringList fleet =
            unquote(p[rsf::FleetMap]).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // The fleet map must list at least one index per cm_b entry. Extra entries are ignored.
        if (fleet.size() < int(t.cm_b.size())) return rsf::ErrTooFew;
        for (size_t k = 0; k < t.cm_b.size(); ++k)
            UVO_TRY(number(fleet[int(k)], 0, int(lists::fleetBlockSizes().size()) - 1, t.cm_b[k]));
        t.txt_fr = unquote(p[rsf::BaseFreq]);
        t.txt_off = unquote(p[rsf::Offset]);
        t.cm_step = unquote(p[rsf::Step]);
        t.txt_idd = unquote(p[rsf::SystemId]);
        UVO_TRY(number(p[rsf::IdDisplay], 0, int(lists::afsDisplay().size()) - 1, t.cm_afs));
        for (int k = 0; k < 5; ++k)
            UVO_TRY(flag(p[rsf::Option1 + k], t.chk_sb[k]));
        int bands = 0;
        UVO_TRY(number(p[rsf::BandOptions], 0, 255, bands));
        for (int k = 0; k < 3; ++k)
            t.opt_3600[k] = bands & rsf::Opt3600Bits[k];
        for (int k = 0; k < 2; ++k)
            t.opt_9600[k] = bands & rsf::Opt9600Bits[k];
        doc_.system(s) = t;
        // Starting a new system restarts the plan rows. Its following [T-PLAN] records fill rows
        // 1, 2, … of this system's band plan.
        planSystem_ = s;
        planRow_ = 1;
        return 0;
    }

    Status plan(const QStringList& v) {
        // Rows run from 1 up to Rows-1. One more [T-PLAN] than the table holds fails with
        // ErrTooFew. A [T-PLAN] before any [T-SYS] fills system 0.
        if (!need(v, 5) || planRow_ >= BandPlanTable::Rows) return rsf::ErrTooFew;
        BandPlanTable& t = doc_.bandPlan(planSystem_);
        // Record value c-1 goes to column c, so a plan row fills columns 1..5.
        for (int c = 1; c <= 5; ++c)
            t.set(planRow_, c, unquote(v[c - 1]));
        ++planRow_;
        return 0;
    }

    Status planFreq(const QStringList& v) {
        if (!need(v, 1)) return rsf::ErrTooFew;
        doc_.bandPlan(planSystem_).set(1, 6, unquote(v[0]));
        return 0;
    }

    Status search(const QStringList& v, int k) {
        if (!need(v, 3)) return rsf::ErrTooFew;
        ServiceSearchOptions o;
        for (int i = 0; i < 3; ++i)
            UVO_TRY(number(v[i], 0, 65535, o.value[i]));
        // The three values are parsed into a fresh object first. A bad third value therefore
        // leaves the old options intact.
        doc_.settings().serviceSearch[k] = o;
        return 0;
    }

    Status stalk(const QStringList& v, int k) {
        if (!need(v, 2)) return rsf::ErrTooFew;
        // Only the second of the record's values is used. The writer surrounds it with zeros.
        return number(v[1], 0, 65535, doc_.settings().serviceSearch[k].value[1]);
    }

    // [LIMIT],0,f1,f2,"name" (first = 1) or [X-LIMIT],"f1","f2","name".
    Status limit(const QStringList& v, int first) {
        // With first = 1, "[LIMIT],0,f1,f2,\"n\"" gives v = {0, f1, f2, "n"}, and the leading 0 is
        // skipped. With first = 0, all three values come from the start.
        if (!need(v, first + 3)) return rsf::ErrTooFew;
        ScannerSettings& st = doc_.settings();
        st.limitLow = unquote(v[first]);
        st.limitHigh = unquote(v[first + 1]);
        st.limitName = unquote(v[first + 2]);
        return 0;
    }

    Status welcome(const QStringList& v) {
        auto& w = doc_.settings().welcome;
        // v[0] is the 0 after [OMS], so the welcome lines start at v[1]. Every slot of welcome
        // must be present, or nothing is changed.
        if (!need(v, 1 + int(w.size()))) return rsf::ErrTooFew;
        for (size_t i = 0; i < w.size(); ++i)
            w[i] = unquote(v[1 + int(i)]);
        return 0;
    }

    static Status text(const QStringList& v, QString& out) {
        if (!need(v, 1)) return rsf::ErrTooFew;
        out = unquote(v[0]);
        return 0;
    }

    Status numeric(const QStringList& v) {
        // Works on a copy and stores it only after every byte parsed, so a bad value leaves all
        // numeric settings unchanged.
        auto n = doc_.settings().numeric;
        if (!need(v, int(n.size()))) return rsf::ErrTooFew;
        for (size_t i = 0; i < n.size(); ++i)
            UVO_TRY(number(v[int(i)], 0, 255, n[i]));
        doc_.settings().numeric = n;
        return 0;
    }

    Status tone(const QStringList& v) {
        if (!need(v, 2)) return rsf::ErrTooFew;
        int mode = 0;
        // Only 0 and 1 are accepted. Any other mode fails with ErrOverflow, before the tone text
        // is stored.
        UVO_TRY(number(v[0], 0, 1, mode));
        doc_.settings().toneMode = mode;
        doc_.settings().tone = unquote(v[1]);
        return 0;
    }

    Status prio(const QStringList& v) {
        if (!need(v, 3)) return rsf::ErrTooFew;
        bool p[3] = {};
        for (int i = 0; i < 3; ++i)
            UVO_TRY(flag(v[i], p[i]));
        ScannerSettings& st = doc_.settings();
        st.chk_prio12 = p[0];
        st.chk_prio13 = p[1];
        st.chk_prio14 = p[2];
        return 0;
    }

    Status check6(const QStringList& v) {
        // Parses into a copy, as numeric does, so the flags change all together or not at all.
        auto c = doc_.settings().check6;
        if (!need(v, int(c.size()))) return rsf::ErrTooFew;
        for (size_t i = 0; i < c.size(); ++i)
            UVO_TRY(flag(v[int(i)], c[i]));
        doc_.settings().check6 = c;
        return 0;
    }

    Status dts(const QStringList& v) {
        if (!need(v, 4)) return rsf::ErrTooFew;
        int a = 0, b = 0;
        std::array<int, 2> rec{};
        UVO_TRY(number(v[0], 0, 255, a));
        UVO_TRY(number(v[1], 0, 65535, b));
        for (int i = 0; i < 2; ++i)
            UVO_TRY(number(v[2 + i], 0, 255, rec[size_t(i)]));
        ScannerSettings& st = doc_.settings();
        st.dtsExtraByte = a;
        st.dtsField12221 = b;
        st.dtsRecordBytes = rec;
        return 0;
    }

    Status closedFlags(const QStringList& v) {
        // Every bank's flag must parse before any is stored. Extra values beyond the bank count
        // are ignored.
        if (!need(v, limits::Banks)) return rsf::ErrTooFew;
        std::array<bool, limits::Banks> on{};
        for (int b = 0; b < limits::Banks; ++b)
            UVO_TRY(flag(v[b], on[b]));
        for (int b = 0; b < limits::Banks; ++b)
            doc_.banks().closed[b] = on[b] ? 1 : 0;
        return 0;
    }

    // Covers the bank-table slots that [C-BANK] cannot reach, up to BankNameSlots-1. Only slots
    // below ClosedFlagSlots have a closed flag to set, though the value is still checked for every
    // slot.
    Status hiddenBank(const QStringList& v) {
        if (!need(v, 4)) return rsf::ErrTooFew;
        int b = 0;
        bool enabled = false, closed = false;
        if (const Status st = number(v[0], 0, limits::BankNameSlots - 1, b))
            return st == rsf::ErrOverflow ? rsf::ErrTooFew : st;
        UVO_TRY(flag(v[2], enabled));
        UVO_TRY(flag(v[3], closed));
        BankTable& t = doc_.banks();
        t.name[b] = unquote(v[1]);
        t.enabled[b] = enabled ? 1 : 0;
        if (b < limits::ClosedFlagSlots) t.closed[b] = closed ? 1 : 0;
        return 0;
    }

    Status hiddenPlan(const QStringList& v) {
        if (!need(v, 4)) return rsf::ErrTooFew;
        int s = 0, r = 0, c = 0;
        // Unlike the bank and row numbers above, an out-of-range system, row or column here is
        // reported as ErrOverflow (6).
        UVO_TRY(number(v[0], 0, bandplan::Systems - 1, s));
        UVO_TRY(number(v[1], 0, BandPlanTable::Rows - 1, r));
        UVO_TRY(number(v[2], 0, BandPlanTable::Columns - 1, c));
        doc_.bandPlan(s).set(r, c, unquote(v[3]));
        return 0;
    }

    Status hiddenSearch(const QStringList& v) {
        if (!need(v, 4)) return rsf::ErrTooFew;
        int k = 0;
        // Only service-search slots 0..2 are accepted. The remaining three values go through
        // search as if they were a whole record, and need(v, 4) ensures there are three.
        UVO_TRY(number(v[0], 0, 2, k));
        return search(v.mid(1), k);
    }

    ScannerDocument& doc_;
    Interaction* ui_;
    // Default context for records that come before their opening record. Rows go to bank 0 and
    // trunk grid 0, and plan rows to system 0 from row 1.
    int bank_ = 0;
    int tbank_ = 0;
    int planSystem_ = 0;
    int planRow_ = 1;
    bool known_ = false;
};

#undef UVO_TRY

// Tries UTF-8 first. If any byte sequence is invalid, the whole input is decoded again as Latin-1,
// which maps every byte to a character and so cannot fail.
QString decodeText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    if (utf8.hasError()) text = QString::fromLatin1(bytes); // an older, single-byte file
    // A leading byte-order mark would otherwise remain as the first character of the text.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// The offending line as the message shows it; a line of binary junk could
// be megabytes long.
QString shown(const QString& line) {
    constexpr int Max = 200;
    // A 500-character line, for example, is shown as its first 200 characters followed by "...".
    return line.size() <= Max ? line : line.left(Max) + QStringLiteral("...");
}

// Keeps views quiet while the grids fill, then refreshes them once.
class QuietGrids {
  public:
    // Takes the list of grids once. The destructor re-enables exactly these, even when the load
    // ends early.
    explicit QuietGrids(ScannerDocument& doc) : grids_(doc.grids()) {
        for (Grid* g : grids_)
            g->setRedraw(false);
    }
    ~QuietGrids() {
        for (Grid* g : grids_)
            g->setRedraw(true);
    }
    // Copying is deleted, so redraw is switched back on exactly once.
    QuietGrids(const QuietGrids&) = delete;
    QuietGrids& operator=(const QuietGrids&) = delete;

  private:
    std::vector<Grid*> grids_;
};

} // namespace

// Reads line by line and stops at the first record that fails. Records before it stay in the
// document.
FileResult parseRsf(const QByteArray& bytes, ScannerDocument& doc, Interaction* ui) {
    const QString text = decodeText(bytes);
    std::optional<FileResult> failure;
    bool known = false;
    {
        // Declared before the guard, so the guard is destroyed first and drawing resumes after it.
        QuietGrids quiet(doc);
        ScannerDocument::LoadGuard guard(doc);
        RsfReader reader(doc, ui);
        qsizetype start = 0;
        bool first = true;
        while (start < text.size() && !failure) {
            // The loop splits on LF and drops a trailing CR, so both CR LF and LF files read. When
            // the last line has no LF, end is the text size and start moves past it, ending the
            // loop.
            qsizetype end = text.indexOf(QLatin1Char('\n'), start);
            if (end < 0) end = text.size();
            QString line = text.mid(start, end - start);
            start = end + 1;
            if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
            // The first line is skipped whatever it holds; its content is not checked.
            if (first) { // the free header line
                first = false;
                continue;
            }
            if (line.isEmpty()) continue;
            if (const Status st = reader.record(line)) {
                // For example, "[C-BANK],12,\"x\",1" with 10 banks gives "… Data:
                // [C-BANK],12,\"x\",1 Error: 9".
                failure = FileResult::failure(rsf::ErrorPrefix + shown(line) +
                                              QStringLiteral(" Error: ") + QString::number(st));
                failure->partial = true;
            }
        }
        known = reader.sawRecords();
    }
    // Emitted after the block, when the grids draw again and the guard is gone. It is emitted for
    // every outcome, including a failure.
    Q_EMIT doc.valuesReset();
    if (failure) {
        // What was read stays, and it is not what any file holds.
        doc.setModified(true);
        return *failure;
    }
    // With no bracketed tag, no handler ran, so the document is unchanged and its modified flag is
    // left as it was.
    if (!known)
        return FileResult::failure(
            QStringLiteral("%1: no data records found; this is not an RS data file.")
                .arg(FormatError));
    doc.setModified(false);
    if (ui) ui->status(QStringLiteral("Load Ok."));
    return FileResult::success();
}

FileResult readRsf(const QString& path, ScannerDocument& doc, Interaction* ui) {
    QByteArray bytes;
    // A file that cannot be read, or that is longer than MaxRsfFileLength, is reported without
    // parsing anything.
    if (FileResult r = readWhole(path, bytes, MaxRsfFileLength); !r.ok) return r;
    return parseRsf(bytes, doc, ui);
}

} // namespace uvo::files
