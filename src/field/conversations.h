// What the townspeople say. Each conversation is one page of ten lines (the
// text lines first, then empty ones), keyed by (map - 1) * 32 + slot.
#pragma once

#include <array>
#include <string>

using ConversationPage = std::array<std::string, 10>;

// The page for key as originally written, or null when that key has no
// conversation.
const ConversationPage* ConversationFor(int key);
// The page for key in the current language; false when that key has no
// conversation.
bool SpokenConversation(int key, ConversationPage* out);
// A page from a text whose lines are separated by line breaks (the first
// ten lines; the rest of the page stays empty).
ConversationPage PageFromText(const std::string& text);
