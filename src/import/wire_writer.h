#pragma once
// Writes records in the service's wire shape: RPC/encoded replies whose every
// leaf carries xsi:type, arrays typed SOAP-ENC:Array with an arrayType count
// and <item> children, nil as xsi:nil, no whitespace between elements. The
// local endpoint answers with it; tests and benchmarks build replies with it.

#include "import/records.h"

#include <QByteArray>
#include <QString>

namespace uvo::rr::wire {

inline constexpr const char* Namespace = "http://api.radioreference.com/soap2";

// One growing reply text.
class Writer {
  public:
    void text(const char* name, const QString& value);
    void integer(const char* name, qint64 value);
    void number(const char* name, double value);
    void boolean(const char* name, bool value);
    void nil(const char* name);
    void open(const char* name, const char* type);
    void openArray(const char* name, const char* itemType, qsizetype count);
    void openItem(const char* type);
    void close(const char* name);
    void closeItem() { close("item"); }
    [[nodiscard]] QString& str() { return s_; }

  private:
    QString s_;
};

// Record writers: each writes one <item>/<return> body (the fields only).
void writeUserData(Writer& w, const UserData& u);
void writeCountryInfo(Writer& w, const CountryInfo& c);
void writeStateInfo(Writer& w, const StateInfo& s);
void writeCountyInfo(Writer& w, const CountyInfo& c);
void writeAgencyInfo(Writer& w, const AgencyInfo& a);
void writeZipcodeInfo(Writer& w, const ZipcodeInfo& z);
void writeConvFreq(Writer& w, const ConvFreq& f);
void writeTrsDetails(Writer& w, const TrsDetails& d);
void writeTrsSite(Writer& w, const TrsSite& s);
void writeTgCat(Writer& w, const TgCat& c);
void writeTalkgroup(Writer& w, const Talkgroup& t);

// The whole UTF-8 reply of `operation` around `returnBody` (what a Writer
// holds for the <return> element, itself included).
[[nodiscard]] QByteArray response(const QString& operation, const QString& returnBody);
// An array <return> of `items` written by `write`.
template <class T, class F>
[[nodiscard]] QByteArray listResponse(const QString& operation, const char* type,
                                      const std::vector<T>& items, F write) {
    Writer w;
    w.openArray("return", type, qsizetype(items.size()));
    for (const T& item : items) {
        w.openItem(type);
        write(w, item);
        w.closeItem();
    }
    w.close("return");
    return response(operation, w.str());
}
// A fault reply in ISO-8859-1, as the service sends it (with HTTP 500).
[[nodiscard]] QByteArray fault(const QString& code, const QString& string);

} // namespace uvo::rr::wire
