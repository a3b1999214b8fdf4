#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace frontend {

// Writes 8-bit RGBA pixels (row by row, top first) as a PNG file with libpng.
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string* error);
    // Reads a PNG back as RGBA (for tests).
    static bool Read(const std::string& path, int* width, int* height,
                     std::vector<std::uint8_t>* rgba, std::string* error);
};

}  // namespace frontend
