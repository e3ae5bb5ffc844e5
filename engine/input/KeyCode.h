#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

// Every device key and mouse button, by the input name scripts and game code use ("Space", "LeftShift",
// "Alpha1", "Mouse0"). The enumerator is spelled as its input name.
// clang-format off
#define ENGINE_KEY_CODES(KEY)                                                                          \
    KEY(None)                                                                                          \
    KEY(A) KEY(B) KEY(C) KEY(D) KEY(E) KEY(F) KEY(G) KEY(H) KEY(I) KEY(J) KEY(K) KEY(L) KEY(M)         \
    KEY(N) KEY(O) KEY(P) KEY(Q) KEY(R) KEY(S) KEY(T) KEY(U) KEY(V) KEY(W) KEY(X) KEY(Y) KEY(Z)         \
    KEY(Alpha0) KEY(Alpha1) KEY(Alpha2) KEY(Alpha3) KEY(Alpha4)                                        \
    KEY(Alpha5) KEY(Alpha6) KEY(Alpha7) KEY(Alpha8) KEY(Alpha9)                                        \
    KEY(Space) KEY(Return) KEY(Escape) KEY(Tab) KEY(Backspace)                                         \
    KEY(LeftShift) KEY(RightShift) KEY(LeftControl) KEY(RightControl) KEY(LeftAlt) KEY(RightAlt)       \
    KEY(CapsLock)                                                                                      \
    KEY(UpArrow) KEY(DownArrow) KEY(LeftArrow) KEY(RightArrow)                                         \
    KEY(F1) KEY(F2) KEY(F3) KEY(F4) KEY(F5) KEY(F6) KEY(F7) KEY(F8) KEY(F9) KEY(F10) KEY(F11) KEY(F12) \
    KEY(Mouse0) KEY(Mouse1) KEY(Mouse2) KEY(Mouse3) KEY(Mouse4) KEY(Mouse5) KEY(Mouse6)
// clang-format on

enum class KeyCode : std::uint8_t {
#define ENGINE_KEY_ENUMERATOR(name) name,
    ENGINE_KEY_CODES(ENGINE_KEY_ENUMERATOR)
#undef ENGINE_KEY_ENUMERATOR
};

inline constexpr std::size_t kKeyCodeCount = static_cast<std::size_t>(KeyCode::Mouse6) + 1;
inline constexpr int kMouseButtonCount = 7;

// Finds a key by its input name, ignoring case ("space" is Space). Returns false on an unknown name.
bool KeyCodeFromName(std::string_view name, KeyCode& key);
// The input name of a key ("LeftShift"); "None" for a value outside the list.
std::string_view KeyCodeName(KeyCode key);
// Mouse0 + button for 0..6; None otherwise.
KeyCode MouseButtonKey(int button);

}  // namespace engine
