// What the townspeople say. Each conversation is one page of ten lines (the
// text lines first, then empty ones), keyed by (map - 1) * 32 + slot.
#pragma once

#include <array>
#include <string>

using ConversationPage = std::array<std::string, 10>;

// The page for key, or null when that key has no conversation.
const ConversationPage* ConversationFor(int key);
