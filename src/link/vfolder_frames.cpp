/*
 * Builds and reads the byte frames of the V-scanner folder protocol, using the constants and
 * folderCode() from the header. Commands go through frame(), the folder image is made from line
 * data by imageBytes() and framed by imageBlock(), and a read reply is cut back into line data by
 * imageFromReply().
 */
#include "link/vfolder_frames.h"

namespace uvo::link::vfolder {

QString folderText(int folder) {
    // Only folder 10 gets the special list text, so folderText(10) is ". (10)" and folderText(3)
    // is "3".
    return folder == 10 ? QStringLiteral(". (10)") : QString::number(folder);
}

QString folderFileName(int folder) {
    return QStringLiteral("V%1.bin").arg(folder);
}

// The sum runs in an unsigned int and only the low byte is kept, so overflow past 255 just wraps;
// an empty view gives 0.
quint8 checksum(QByteArrayView bytes) {
    unsigned sum = 0;
    for (char c : bytes)
        sum += quint8(c);
    return quint8(sum & 0xFF);
}

QByteArray frame(QByteArrayView body) {
    QByteArray f;
    f.reserve(body.size() + 3);
    f += char(Stx);
    f.append(body.data(), body.size());
    f += char(Etx);
    // sliced(1) skips the STX, so the checksum covers body and ETX: for eraseCommand(3), 0x45 +
    // 0x33 + 0x03 = 0x7B.
    f += char(checksum(QByteArrayView(f).sliced(1)));
    return f;
}

QByteArray readCommand(int folder) {
    // folderCode() is not checked against the folder range here; callers are expected to pass a
    // valid folder, since folder 10 gives 0x3A.
    const char body[] = {'R', char(folderCode(folder)), 0x00, 0x00, 0x7F, char(0xC0)};
    return frame(QByteArrayView(body, sizeof body));
}

QByteArray writeCommand(int folder) {
    const char body[] = {'W', char(folderCode(folder)), 0x7F, char(0xC0)};
    return frame(QByteArrayView(body, sizeof body));
}

QByteArray eraseCommand(int folder) {
    const char body[] = {'E', char(folderCode(folder))};
    return frame(QByteArrayView(body, sizeof body));
}

QByteArray imageBytes(const LineData& lines) {
    QByteArray image;
    image.reserve(ImageLength);
    for (const QByteArray& l : lines.line) {
        QByteArray field = l.left(LineData::LineLength);
        // Each line becomes exactly LineLength bytes, cut when longer and blank-padded when
        // shorter, so the image length depends only on how many lines there are.
        field.append(QByteArray(LineData::LineLength - field.size(), ' '));
        image += field;
    }
    return image;
}

QByteArray imageBlock(const LineData& lines) {
    const QByteArray image = imageBytes(lines);
    QByteArray block;
    block.reserve(ImageLength + 3);
    block += char(Stx);
    block += image;
    block += char(Etx);
    // Unlike frame(), the checksum leaves out the ETX byte itself and then adds it as a constant,
    // giving (sum of image + 3) mod 256.
    block += char(quint8(checksum(image) + Etx));
    return block;
}

LineData imageFromReply(const QByteArray& reply) {
    LineData d;
    // mid() returns fewer bytes when the reply is short, so a truncated reply yields a shorter
    // data string rather than an error.
    d.setDataString(reply.mid(ReplyImageOffset, ImageLength));
    return d;
}

QString replyText(QByteArrayView bytes) {
    QString text;
    for (char c : bytes)
        text += QLatin1Char('-') + QString::number(quint8(c));
    return text;
}

Reply lastReply(QByteArrayView bytes) {
    if (bytes.isEmpty()) return Reply::None;
    // Only the final byte decides the result; any earlier bytes are ignored, and an unknown byte
    // becomes Reply::Other.
    switch (quint8(bytes.back())) {
    case Ack:
        return Reply::Ack;
    case Nak:
        return Reply::Nak;
    case ImageChecksumWrong:
        return Reply::ImageChecksumWrong;
    case WriteError:
        return Reply::WriteError;
    default:
        return Reply::Other;
    }
}

} // namespace uvo::link::vfolder
