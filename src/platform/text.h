// Text drawing with the Japanese outline fonts. Point sizes follow the
// 96-dots-per-inch convention: p points are about p * 96 / 72 pixels high.
#pragma once

namespace platform {
void ShutdownText();
}
