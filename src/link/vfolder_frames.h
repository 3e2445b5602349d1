#pragma once
// The V-scanner folder protocol: eleven folders (0 to 10, the scanner shows
// 10 as "."), each a whole 32704-byte image, reached in V-scanner mode with
// short framed commands:
//
//   STX letter params ETX checksum     checksum = sum of letter..ETX mod 256
//   read   'R' F 0x00 0x00 0x7F 0xC0   reply: 32717 bytes, the image at 12..
//   write  'W' F 0x7F 0xC0             then STX image ETX (sum(image)+3)
//   erase  'E' F
//
// F is 0x30 + the folder number. The scanner answers a command or an image
// block with one byte: 0x06 accepted, 0x15 command checksum wrong, 0x05
// image checksum wrong, 0x07 write error. The image travels unscrambled.

#include "document/line_data.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace uvo::link::vfolder {

constexpr int FolderCount = 11;
constexpr int ImageLength = LineData::Pro96Length; // 32704
constexpr int ReadReplyLength = 32717;
// The image starts at this 0-based offset of a read reply.
constexpr int ReplyImageOffset = 11;
constexpr quint8 Stx = 0x02;
constexpr quint8 Etx = 0x03;
constexpr quint8 VmodeByte = 0x05;
constexpr quint8 Ack = 0x06;
constexpr quint8 Nak = 0x15;
constexpr quint8 ImageChecksumWrong = 0x05;
constexpr quint8 WriteError = 0x07;

[[nodiscard]] constexpr quint8 folderCode(int folder) {
    return quint8(0x30 + folder);
}
[[nodiscard]] constexpr bool validFolder(int folder) {
    return folder >= 0 && folder < FolderCount;
}
// The folder as the folder list shows it: "0" … "9", ". (10)".
[[nodiscard]] QString folderText(int folder);

// Sum of `bytes` mod 256.
[[nodiscard]] quint8 checksum(QByteArrayView bytes);
// STX + body + ETX + checksum over body and ETX.
[[nodiscard]] QByteArray frame(QByteArrayView body);
[[nodiscard]] QByteArray readCommand(int folder);
[[nodiscard]] QByteArray writeCommand(int folder);
[[nodiscard]] QByteArray eraseCommand(int folder);

// Lines 0 to 510, each padded with blanks or cut to 64 bytes: what a folder holds.
[[nodiscard]] QByteArray imageBytes(const LineData& lines);
// STX, the image, ETX, (sum of the image + 3) mod 256.
[[nodiscard]] QByteArray imageBlock(const LineData& lines);
// The image of a complete read reply as lines 0 to 510.
[[nodiscard]] LineData imageFromReply(const QByteArray& reply);

// The reply bytes as the program shows them: "-" and the decimal value of
// each ("-21-6").
[[nodiscard]] QString replyText(QByteArrayView bytes);

// A set of folders on disk (the backup utility's and the simulator's): one
// .bin file per folder, "V0.bin" … "V10.bin", and the main memory "main.bin".
[[nodiscard]] QString folderFileName(int folder);
inline const QString MainFileName = QStringLiteral("main.bin");

// What the last reply byte says.
enum class Reply { None, Ack, Nak, ImageChecksumWrong, WriteError, Other };
[[nodiscard]] Reply lastReply(QByteArrayView bytes);

} // namespace uvo::link::vfolder
