#pragma once
// The scanner's memory image as line data: 511 lines of 64 bytes (`lijndata`).
// Position P (1-based) in the joined data string is line (P-1)/64, column
// ((P-1)%64)+1. The DTS-96 carries 510 lines (32640 bytes).

#include <QByteArray>
#include <array>

namespace uvo {

struct LineData {
    static constexpr int Lines = 511;
    static constexpr int LineLength = 64;
    static constexpr int Pro96Length = 32704;
    static constexpr int Dts96Length = 32640;
    std::array<QByteArray, Lines> line{};

    // Lines 0..count-1 joined.
    [[nodiscard]] QByteArray dataString(int count = Lines) const;
    // Cuts `data` into 64-byte lines from line 0 (a short last line stays short).
    void setDataString(const QByteArray& data);
    // Every line empty.
    void clear();
    bool operator==(const LineData&) const = default;
};

} // namespace uvo
