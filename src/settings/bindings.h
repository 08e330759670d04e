// The bindings of the game's eight actions (decide, cancel, spare, menu and
// the four directions) to keyboard keys or game controller buttons: how they
// are read from the settings file's text and the rules that keep them sane.
// A key or button serves one action at most; Escape always cancels; the
// system keys (F1 to F5, F12) and the controller's Back and Guide buttons
// belong to the window and the menus, never to an action.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace settings {

enum class Kind;

constexpr int kActionCount = 8;
constexpr int kCodesPerAction = 2;
enum Action { kDecide, kCancel, kSpare, kMenu, kUp, kDown, kLeft, kRight };
extern const char* const kActionNames[kActionCount];  // "DECIDE" ... as the file names them

using ActionCodes = std::array<std::vector<int>, kActionCount>;

// "Z,Space" -> codes; false when the text is empty, names an unknown or
// reserved key, names one twice or more than two.
bool ParseBinding(Kind kind, const std::string& text, std::vector<int>* codes);
std::string BindingText(Kind kind, const std::vector<int>& codes);
bool Reserved(Kind kind, int code);

// Settles the bindings read from a file: the actions the file gave keep
// their codes in action order (a code an earlier action took is dropped),
// the others take their defaults less the codes already taken; Escape is
// taken off any other action and is always one of cancel's keys.
void SettleBindings(Kind kind, ActionCodes* codes, const std::array<bool, kActionCount>& given,
                    const ActionCodes& defaults);

// The options screen's rule for binding code to one action's slot: a code
// bound to another action swaps places with the slot's old code (or leaves
// that action when the slot was empty). False, and nothing changed, when the
// code is reserved or the change would take Escape off cancel.
bool Rebind(Kind kind, ActionCodes* codes, int action, int slot, int code);

}  // namespace settings
