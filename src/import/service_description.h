#pragma once
// The description parser: the service's WSDL read into the tables the client
// works from (definitions, schema, complex types, messages, port type,
// binding, service), and SelectOperation, which picks one operation's
// messages, parts, binding texts and types out of them.
//
// Message and type names in the description carry the "tns:" prefix; where
// they are compared with a plain name the first four characters are dropped,
// so a description without that prefix matches no operation.

#include <QString>
#include <utility>
#include <vector>

namespace uvo::rr {

struct NamedType {
    QString name;
    QString type;
};

struct ComplexType {
    QString name;
    std::vector<NamedType> elements;
    QString restrictionBase;
    QString arrayType;
};

struct Message {
    QString name;
    std::vector<NamedType> parts;
};

struct PortOperation {
    QString name;
    QString documentation;
    QString input;
    QString output;
};

struct BindingOperation {
    QString name;
    QString soapAction;
    QString style;
    QString inputUse, inputNamespace, inputEncodingStyle;
    QString outputUse, outputNamespace, outputEncodingStyle;
};

struct ServiceDescription {
    // definitions
    QString targetNamespace, xmlns, xmlnsSoap, xmlnsSoapEnc, xmlnsSoapEnv, xmlnsWsdl, xmlnsTns,
        xmlnsXsi;
    // schema
    QString schemaNamespace, importNamespace;
    std::vector<ComplexType> complexTypes;
    std::vector<Message> messages;
    QString portTypeName;
    std::vector<PortOperation> portOperations;
    QString bindingName, bindingType, bindingStyle, bindingTransport;
    std::vector<BindingOperation> bindingOperations;
    QString serviceName, portName, portBinding, location;

    [[nodiscard]] bool empty() const { return portOperations.empty(); }
};

// The operation picked for one call.
struct SoapCall {
    QString operation;
    QString inputMessage;  // as in the description ("tns:getUserDataRequest")
    QString outputMessage; // "tns:getUserDataResponse"
    std::vector<NamedType> inputParts;
    std::vector<NamedType> outputParts;
    BindingOperation binding;
    QString typeName;
    std::vector<NamedType> typeElements;
    QString arrayType;
    bool found = false; // all four look-ups succeeded
};

// Parses `text`; `error` (when given) receives why it is not a description.
// A text that is not XML or whose root is not `definitions` gives an empty
// description.
[[nodiscard]] ServiceDescription ParseWSDL(const QString& text, QString* error = nullptr);

// The name from its fifth character on (the prefix "tns:" dropped).
[[nodiscard]] QString withoutPrefix(const QString& name);

// Picks operation `number` (0..29) out of `d`.
[[nodiscard]] SoapCall SelectOperation(const ServiceDescription& d, int number);

} // namespace uvo::rr
