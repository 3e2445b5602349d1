/*
 * Parses a restricted form of XML, plain UTF-8 elements with ASCII names, straight into a SoapNode
 * tree. Anything beyond that subset gives std::nullopt, so a general reader can take over.
 * readPlainXml builds a Parser over the bytes. document skips a byte-order mark, checks an
 * optional declaration and reads one root element through element, which recurses for children and
 * reads attributes and content with text and decode. Element names and xsi:type values are stored
 * without prefix and interned through a NameTable the caller keeps across documents.
 */
#include "import/fast_xml.h"

#include <QHash>
#include <QStringDecoder>
#include <algorithm>

namespace uvo::rr {

// The hash masked by Slots - 1 picks one slot, and a different name found there is replaced. Two
// names sharing a slot simply take turns, and only repeats of the same name reuse the stored
// string, which Qt's implicit sharing lets many nodes hold at once.
QString NameTable::operator()(QStringView name) {
    QString& slot = slots_[qHash(name) & (Slots - 1)];
    if (slot != name) slot = name.toString();
    return slot;
}

namespace {

// The four whitespace characters XML allows.
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// ASCII names only; anything else goes to the general reader.
bool nameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}
// Non-ASCII name characters fail these tests, so documents using them are refused.
bool nameChar(char c) {
    return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

class Parser {
  public:
    Parser(QByteArrayView data, NameTable& names, int maxDepth)
        : p_(data.data()), end_(data.data() + data.size()), names_(names), maxDepth_(maxDepth) {}

    // A declaration is looked for only at the very start, after the byte-order mark. Anything
    // after the root element, even a comment, refuses the document.
    std::optional<SoapNode> document() {
        if (end_ - p_ >= 3 && uchar(p_[0]) == 0xEF && uchar(p_[1]) == 0xBB && uchar(p_[2]) == 0xBF)
            p_ += 3;
        if (QByteArrayView(p_, end_ - p_).startsWith("<?xml") && !declaration())
            return std::nullopt;
        skipSpace();
        SoapNode root;
        if (p_ == end_ || *p_ != '<' || !element(root, 0)) return std::nullopt;
        skipSpace();
        if (p_ != end_) return std::nullopt; // trailing matter: the general reader judges it
        return root;
    }

  private:
    void skipSpace() {
        while (p_ != end_ && space(*p_))
            ++p_;
    }

    // <?xml version="1.x" encoding="UTF-8" standalone="yes"?>, in this order,
    // the last two optional. Any other encoding, or anything unusual, is the
    // general reader's.
    bool declaration() {
        // Steps past "<?xml". Each pseudo-attribute must be preceded by at least one blank, and
        // the value between matching quotes is handed to accept. at only peeks ahead, so encoding
        // and standalone are optional but must come in this order. version needs "1." plus one or
        // more digits, so "1.0" passes and "1." fails.
        p_ += 5;
        const auto pseudo = [this](const char* key, auto accept) {
            const char* start = p_;
            skipSpace();
            if (p_ == start) return false;
            const QByteArrayView k(key);
            if (!QByteArrayView(p_, end_ - p_).startsWith(k)) return false;
            p_ += k.size();
            skipSpace();
            if (p_ == end_ || *p_ != '=') return false;
            ++p_;
            skipSpace();
            if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) return false;
            const char quote = *p_++;
            const char* value = p_;
            while (p_ != end_ && *p_ != quote)
                ++p_;
            if (p_ == end_) return false;
            const bool ok = accept(QByteArrayView(value, p_ - value));
            ++p_;
            return ok;
        };
        const auto at = [this](const char* key) {
            const char* q = p_;
            while (q != end_ && space(*q))
                ++q;
            return QByteArrayView(q, end_ - q).startsWith(key);
        };
        if (!pseudo("version", [](QByteArrayView v) {
                return v.size() >= 3 && v.startsWith("1.") &&
                       std::all_of(v.begin() + 2, v.end(),
                                   [](char c) { return c >= '0' && c <= '9'; });
            }))
            return false;
        if (at("encoding") && !pseudo("encoding", [](QByteArrayView v) {
                return v.compare("UTF-8", Qt::CaseInsensitive) == 0;
            }))
            return false;
        if (at("standalone") &&
            !pseudo("standalone", [](QByteArrayView v) { return v == "yes" || v == "no"; }))
            return false;
        skipSpace();
        if (end_ - p_ < 2 || p_[0] != '?' || p_[1] != '>') return false;
        p_ += 2;
        return true;
    }

    // On success out views the source bytes. p_ stays put when the first character cannot start a
    // name.
    bool name(QByteArrayView& out) {
        const char* start = p_;
        if (p_ == end_ || !nameStart(*p_)) return false;
        while (p_ != end_ && nameChar(*p_))
            ++p_;
        out = QByteArrayView(start, p_ - start);
        return true;
    }

    // Drops everything up to the first colon, so "soap:Body" gives "Body".
    static QStringView local(QStringView qualified) {
        const qsizetype colon = qualified.indexOf(u':');
        return colon < 0 ? qualified : qualified.mid(colon + 1);
    }

    // Names up to 128 bytes are widened into a stack buffer and interned without prefix. A longer
    // name is converted whole, keeping its prefix and bypassing the table.
    QString interned(QByteArrayView ascii) {
        char16_t buffer[128];
        if (ascii.size() > qsizetype(std::size(buffer))) return QString::fromLatin1(ascii);
        for (qsizetype i = 0; i < ascii.size(); ++i)
            buffer[i] = char16_t(uchar(ascii[i]));
        return names_(local(QStringView(buffer, ascii.size())));
    }

    // Text or an attribute value, its references resolved; false for anything
    // the quick path does not take (a bad reference, a control character,
    // invalid UTF-8, a carriage return to normalise, "]]>").
    bool text(QByteArrayView raw, QString& out) {
        // The first pass rejects control characters other than tab and line feed, so carriage
        // returns go to the general reader. It also notes non-ASCII bytes for the decoder and
        // whether any reference needs resolving. The text is then decoded piece by piece between
        // references: "a &amp; b" gives "a & b", and "&#x41;" or "&#65;" give "A". Only a
        // lowercase x marks hex, so "&#X41;" fails its decimal parse. References above U+FFFD or
        // in the surrogate range are refused.
        bool ascii = true;
        bool amp = false;
        for (const char c : raw) {
            const uchar u = uchar(c);
            if (u >= 0x80)
                ascii = false;
            else if (u < 0x20 && c != '\t' && c != '\n')
                return false;
            else if (c == '&')
                amp = true;
            else if (c == '>' && raw.indexOf("]]>") >= 0)
                return false;
        }
        if (!amp) return decode(raw, ascii, out);
        qsizetype from = 0;
        while (from < raw.size()) {
            const qsizetype at = raw.indexOf('&', from);
            if (at < 0) return decode(raw.sliced(from), ascii, out);
            if (!decode(raw.sliced(from, at - from), ascii, out)) return false;
            const qsizetype semi = raw.indexOf(';', at);
            if (semi < 0) return false;
            const QByteArrayView ref = raw.sliced(at + 1, semi - at - 1);
            if (ref == "lt")
                out += u'<';
            else if (ref == "gt")
                out += u'>';
            else if (ref == "amp")
                out += u'&';
            else if (ref == "quot")
                out += u'"';
            else if (ref == "apos")
                out += u'\'';
            else if (ref.startsWith('#') && ref.size() > 1) {
                bool ok = false;
                const uint code = ref[1] == 'x' ? ref.sliced(2).toByteArray().toUInt(&ok, 16)
                                                : ref.sliced(1).toByteArray().toUInt(&ok, 10);
                // Only the characters XML allows; the rest is the general reader's to refuse.
                if (!ok || code < 0x20 || code > 0xFFFD || (code >= 0xD800 && code < 0xE000))
                    return false;
                out += QChar(char16_t(code));
            } else {
                return false;
            }
            from = semi + 1;
        }
        return true;
    }

    // Pure ASCII is appended directly. Anything else goes through a stateless UTF-8 decoder, and
    // any invalid sequence fails the piece.
    static bool decode(QByteArrayView raw, bool ascii, QString& out) {
        if (raw.isEmpty()) return true;
        if (ascii) {
            out += QLatin1StringView(raw.data(), raw.size());
            return true;
        }
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString decoded = utf8(raw);
        if (utf8.hasError()) return false;
        out += decoded;
        return true;
    }

    // The element at '<', up to and including its end tag.
    bool element(SoapNode& node, int depth) {
        // Depth counts from 0 at the root, so maxDepth_ + 1 nested levels are accepted.
        if (depth > maxDepth_) return false;
        ++p_;
        QByteArrayView tag;
        if (!name(tag)) return false;
        node.name = interned(tag);
        // Up to eight distinct attribute names per element are accepted; a ninth, or a repeated
        // name, fails. Names are compared with their prefix.
        QByteArrayView seen[8];
        int attrs = 0;
        for (;;) {
            const char* before = p_;
            skipSpace();
            if (p_ == end_) return false;
            if (*p_ == '/') {
                if (end_ - p_ < 2 || p_[1] != '>') return false;
                p_ += 2;
                return true;
            }
            if (*p_ == '>') {
                ++p_;
                break;
            }
            // This also requires a blank between the element name and its first attribute.
            if (p_ == before) return false; // attributes are separated by blanks
            QByteArrayView attr;
            if (!name(attr)) return false;
            for (int i = 0; i < attrs; ++i)
                if (seen[i] == attr) return false;
            if (attrs == 8) return false;
            seen[attrs++] = attr;
            skipSpace();
            if (p_ == end_ || *p_ != '=') return false;
            ++p_;
            skipSpace();
            if (p_ == end_ || (*p_ != '"' && *p_ != '\'')) return false;
            const char quote = *p_++;
            const char* start = p_;
            // Stopping at '<' makes a value containing one fail, since XML forbids it there.
            while (p_ != end_ && *p_ != quote && *p_ != '<')
                ++p_;
            if (p_ == end_ || *p_ != quote) return false;
            QString value;
            if (!text(QByteArrayView(start, p_ - start), value)) return false;
            ++p_;
            // Only these two attributes, written with the literal xsi prefix, are kept. xsi:type
            // stores its local part, so "xsd:string" gives "string", and xsi:nil is true for
            // "true" or "1". Other attributes are checked and then dropped.
            if (attr == "xsi:type")
                node.type = names_(local(value));
            else if (attr == "xsi:nil")
                node.nil = value == QLatin1String("true") || value == QLatin1String("1");
        }
        // Text pieces before, between and after children are all appended to node.text, whitespace
        // included.
        for (;;) {
            const char* start = p_;
            while (p_ != end_ && *p_ != '<')
                ++p_;
            if (p_ != start && !text(QByteArrayView(start, p_ - start), node.text)) return false;
            if (end_ - p_ < 2) return false;
            if (p_[1] == '/') {
                p_ += 2;
                QByteArrayView closing;
                // The end tag must repeat the start tag byte for byte, prefix included; blanks may
                // come before '>'.
                if (!name(closing) || closing != tag) return false;
                skipSpace();
                if (p_ == end_ || *p_ != '>') return false;
                ++p_;
                return true;
            }
            if (p_[1] == '!' || p_[1] == '?') return false; // comments, CDATA, instructions
            node.children.emplace_back();
            if (!element(node.children.back(), depth + 1)) return false;
        }
    }

    const char* p_;
    const char* end_;
    NameTable& names_;
    int maxDepth_;
};

} // namespace

// Each call builds a fresh Parser, and only the name table persists between documents.
std::optional<SoapNode> readPlainXml(QByteArrayView data, NameTable& names, int maxDepth) {
    return Parser(data, names, maxDepth).document();
}

} // namespace uvo::rr
