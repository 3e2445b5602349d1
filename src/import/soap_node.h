#pragma once
// The reply reader: a SOAP 1.1 envelope read into a small node tree. Every
// element keeps its local name, its xsi:type (prefix dropped), its text and
// its children; arrays are elements whose children are the <item>s. Fields
// are read by name, whatever type the service gives them.

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace uvo::rr {

struct SoapNode {
    QString name;
    QString type; // xsi:type without its prefix ("Array", "string", "Talkgroup" …)
    QString text;
    bool nil = false;
    std::vector<SoapNode> children;

    // The first child named `childName`, or null.
    [[nodiscard]] const SoapNode* child(QStringView childName) const;
    [[nodiscard]] QString str(QStringView childName) const;
    [[nodiscard]] int i32(QStringView childName) const;
    [[nodiscard]] double dbl(QStringView childName) const;
    [[nodiscard]] bool flag(QStringView childName) const;
    // The items of the array child `childName` (empty when missing or nil).
    [[nodiscard]] const std::vector<SoapNode>& items(QStringView childName) const;
};

struct SoapFault {
    QString code;
    QString string;
};

// A read envelope: the body's first element (the method response or request)
// and, for a response, its first child (the returned value).
struct SoapEnvelope {
    bool ok = false;
    QString error; // why the text is not an envelope
    std::optional<SoapFault> fault;
    SoapNode method;
    [[nodiscard]] const SoapNode* returned() const {
        return method.children.empty() ? nullptr : &method.children.front();
    }
};

// Reads `data` (any encoding its XML declaration names). Deeply nested or
// malformed input fails with a reason, never crashes. Plain UTF-8 replies take
// a quick path; `quickPath` false reads everything with QXmlStreamReader (the
// tests compare the two).
[[nodiscard]] SoapEnvelope readEnvelope(QByteArrayView data, bool quickPath = true);

} // namespace uvo::rr
