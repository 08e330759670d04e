// Text drawing with the Japanese outline fonts. Point sizes follow the
// 96-dots-per-inch convention: p points are about p * 96 / 72 pixels high.
#pragma once

namespace platform {
// Opens the font library; false (said on stderr) when it cannot start.
bool StartText();
// Closes every font and the font library.
void ShutdownText();
}  // namespace platform
