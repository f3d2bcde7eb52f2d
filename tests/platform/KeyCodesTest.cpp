// Every key Qt reports reaches the key handlers with its virtual-key code:
// symbols by the key that carries them, the keypad by its own codes, and
// keys of other layouts as the character they type.

#include "ShownGrid.h"

#include <gtest/gtest.h>
#include <QTest>

#include <vector>

namespace {

using MGridsTest::ShownGrid;
using namespace Platform;

// One parameterised case. Key, Text and Modifiers are what QTest sends, and Expected is the single
// virtual-key code OnKeyDown must receive. Name labels the case, both in failure output through
// PrintTo and as the generated test name.
struct TKeyCodeCase {
  const char* Name;
  Qt::Key Key;
  const char16_t* Text;
  Qt::KeyboardModifiers Modifiers;
  Word Expected;
};

// gtest finds this PrintTo next to the parameter type and uses it when a case fails, so the
// message shows only the case name instead of a raw dump of the struct.
void PrintTo(const TKeyCodeCase& C, std::ostream* Out) { *Out << C.Name; }

class KeyCodeTest : public testing::TestWithParam<TKeyCodeCase> {};

// A click is a press followed by a release. Comparing against a one-element vector checks two
// things: that the code is right, and that OnKeyDown fires exactly once, so the release adds no
// second key-down.
TEST_P(KeyCodeTest, ReachesOnKeyDownWithItsCode) {
  const TKeyCodeCase& C = GetParam();
  ShownGrid Shown;
  EXPECT_TRUE(Shown.Activate());
  std::vector<Word> Seen;
  // QTest presses Shift itself before a shifted key.
  Shown.Grid->OnKeyDown = [&](TObject*, Word& Key, TShiftState) {
    if (Key != VK_SHIFT) Seen.push_back(Key);
  };
  QTest::sendKeyEvent(QTest::Click, Shown.Grid, C.Key, QString::fromUtf16(C.Text), C.Modifiers);
  EXPECT_EQ(Seen, std::vector<Word>{C.Expected});
}

// Short names keep each case on one line. Keypad is the only difference between KeypadPlus and
// Plus, which share the same Qt::Key and text but must reach the handler as different codes.
const Qt::KeyboardModifiers None = Qt::NoModifier;
const Qt::KeyboardModifiers Shifted = Qt::ShiftModifier;
const Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

// Shifted symbols expect the code of the key that carries them: Colon gives VK_OEM_1 like
// Semicolon, and Exclam gives '1'. Cases with empty text rely on the key alone. A letter from
// another layout, Eacute, arrives as VK_PACKET, while a plain letter becomes its upper-case
// character code. Each Name becomes a test name, so names must stay unique and be valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyCodeTest,
    testing::Values(TKeyCodeCase{"Semicolon", Qt::Key_Semicolon, u";", None, VK_OEM_1},
                    TKeyCodeCase{"Colon", Qt::Key_Colon, u":", Shifted, VK_OEM_1},
                    TKeyCodeCase{"Equal", Qt::Key_Equal, u"=", None, VK_OEM_PLUS},
                    TKeyCodeCase{"Plus", Qt::Key_Plus, u"+", Shifted, VK_OEM_PLUS},
                    TKeyCodeCase{"Comma", Qt::Key_Comma, u",", None, VK_OEM_COMMA},
                    TKeyCodeCase{"Minus", Qt::Key_Minus, u"-", None, VK_OEM_MINUS},
                    TKeyCodeCase{"Underscore", Qt::Key_Underscore, u"_", Shifted, VK_OEM_MINUS},
                    TKeyCodeCase{"Period", Qt::Key_Period, u".", None, VK_OEM_PERIOD},
                    TKeyCodeCase{"Question", Qt::Key_Question, u"?", Shifted, VK_OEM_2},
                    TKeyCodeCase{"Grave", Qt::Key_QuoteLeft, u"`", None, VK_OEM_3},
                    TKeyCodeCase{"BracketLeft", Qt::Key_BracketLeft, u"[", None, VK_OEM_4},
                    TKeyCodeCase{"Bar", Qt::Key_Bar, u"|", Shifted, VK_OEM_5},
                    TKeyCodeCase{"BracketRight", Qt::Key_BracketRight, u"]", None, VK_OEM_6},
                    TKeyCodeCase{"Apostrophe", Qt::Key_Apostrophe, u"'", None, VK_OEM_7},
                    TKeyCodeCase{"NotSign", Qt::Key_notsign, u"\u00AC", Shifted, VK_OEM_8},
                    TKeyCodeCase{"Exclam", Qt::Key_Exclam, u"!", Shifted, '1'},
                    TKeyCodeCase{"ParenRight", Qt::Key_ParenRight, u")", Shifted, '0'},
                    TKeyCodeCase{"KeypadPlus", Qt::Key_Plus, u"+", Keypad, VK_ADD},
                    TKeyCodeCase{"KeypadMinus", Qt::Key_Minus, u"-", Keypad, VK_SUBTRACT},
                    TKeyCodeCase{"KeypadMultiply", Qt::Key_Asterisk, u"*", Keypad, VK_MULTIPLY},
                    TKeyCodeCase{"KeypadDivide", Qt::Key_Slash, u"/", Keypad, VK_DIVIDE},
                    TKeyCodeCase{"KeypadDecimal", Qt::Key_Period, u".", Keypad, VK_DECIMAL},
                    TKeyCodeCase{"KeypadSeven", Qt::Key_7, u"7", Keypad, VK_NUMPAD0 + 7},
                    // With Num Lock off the keypad moves like the arrow block.
                    TKeyCodeCase{"KeypadHome", Qt::Key_Home, u"", Keypad, VK_HOME},
                    TKeyCodeCase{"F13", Qt::Key_F13, u"", None, VK_F13},
                    TKeyCodeCase{"F24", Qt::Key_F24, u"", None, VK_F24},
                    TKeyCodeCase{"Menu", Qt::Key_Menu, u"", None, VK_APPS},
                    TKeyCodeCase{"NumLock", Qt::Key_NumLock, u"", None, VK_NUMLOCK},
                    TKeyCodeCase{"BrowserBack", Qt::Key_Back, u"", None, VK_BROWSER_BACK},
                    TKeyCodeCase{"VolumeUp", Qt::Key_VolumeUp, u"", None, VK_VOLUME_UP},
                    TKeyCodeCase{"PlayPause", Qt::Key_MediaTogglePlayPause, u"", None, VK_MEDIA_PLAY_PAUSE},
                    TKeyCodeCase{"OtherLayoutLetter", Qt::Key_Eacute, u"\u00E9", None, VK_PACKET},
                    TKeyCodeCase{"LetterStaysItself", Qt::Key_Q, u"q", None, 'Q'}),
    [](const testing::TestParamInfo<TKeyCodeCase>& Info) { return std::string(Info.param.Name); });

// Key_unknown with no text gives nothing to map. The handler must not be called at all, rather
// than being called with some default code.
TEST(KeyCodes, AKeyQtCannotNameReachesNoHandler) {
  ShownGrid Shown;
  EXPECT_TRUE(Shown.Activate());
  int Calls = 0;
  Shown.Grid->OnKeyDown = [&](TObject*, Word&, TShiftState) { ++Calls; };
  QTest::sendKeyEvent(QTest::Click, Shown.Grid, Qt::Key_unknown, QString(), Qt::NoModifier);
  EXPECT_EQ(Calls, 0);
}

}  // namespace
