/*
 * Checks the translated texts in two ways: as the files on disk, read by allTexts, and as the
 * static table that LocalizationManager::fill loads from them. The file checks compare blanks,
 * places, plural forms and glyphs with the English; the table checks cover wrapping, joining,
 * counting and units. The table and its current language are shared by the whole test program, so
 * the tests that change them use the TextTable fixture, which puts English back afterwards. Small
 * helpers decode UTF-8 and search the texts for what a translation must not contain.
 */
#include "text/localization_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "engine/data/data_file.h"
#include "engine/ui/glyphs.h"
#include "engine/ui/text_layout.h"
#include "platform/freetype/noto_fonts.h"
#include "platform/posix/asset_folder.h"
#include "support/scratch_folder.h"
#include "support/square_font.h"

namespace skyrend {
namespace {

using platform::Language;
using Texts = LocalizationManager;

// The path is relative to an asset folder, so it serves both the real assets and the scratch
// folder of the last test.
std::filesystem::path textFile(Language language) {
    return std::filesystem::path("data/texts") / (std::string(platform::languageCode(language)) + ".json");
}

/// Every text of a language by its key; list entries are named as in "tips[8]".
std::map<std::string, std::string> allTexts(Language language) {
    std::map<std::string, std::string> texts;
    // A new list in the files must be named here too, or the branch below would read it as one
    // text.
    static const std::set<std::string> kLists{"tips",
                                              "christmasTips",
                                              "headerStringData",
                                              "info1StringData",
                                              "info2StringData",
                                              "flareInfoStringData"};
    for (const auto& [key, node] :
         DataNode::load(platform::findAssetFolder() / textFile(language)).entries()) {
        if (key == "planeNames") continue;  // a language's own names for some planes, tested apart
        if (!kLists.contains(key)) {
            texts[key] = node.text();
            continue;
        }
        for (std::size_t i = 0; i < node.size(); ++i)
            texts[key + "[" + std::to_string(i) + "]"] = node[i].text();
    }
    return texts;
}

// Works by the number of leading one bits: none marks an ASCII byte, one a continuation byte, more
// the first byte of a longer character. The input must be valid UTF-8, since a continuation byte
// extends the character before it.
std::u32string decode(std::string_view utf8) {
    std::u32string characters;
    for (const unsigned char byte : utf8) {
        const int leadingOnes = std::countl_one(byte);
        // The mask keeps the payload bits. For "é", bytes C3 A9: C3 has two leading ones, so 0x7F
        // >> 2 = 0x1F leaves 3; A9 has one, so 0x3F leaves 0x29; then 3 << 6 | 0x29 is U+00E9.
        const char32_t bits = byte & (0x7FU >> leadingOnes);
        if (leadingOnes == 1) {
            characters.back() = characters.back() << 6 | bits;
        } else {
            characters += bits;
        }
    }
    return characters;
}

/// The places of a text, such as "{0}", and how many forms it gives.
std::pair<std::set<std::string>, std::size_t> shapeOf(std::string_view text) {
    // A set ignores order and repeats, so a translation may move its places, and three forms can
    // still match two: "{0} Coin|{0} Coins" gives the single place {0} and 2 forms.
    std::set<std::string> places;
    for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
        places.emplace(text.substr(open, text.find('}', open) - open + 1));
    }
    return {places, static_cast<std::size_t>(std::ranges::count(text, '|')) + 1};
}

// The caller compares the result with text.empty(), so it works in both directions: a text that
// should be blank but is filled fails just as one that is blank by mistake.
bool isBlankOnPurpose(Language language, const std::string& key, const std::string& english) {
    // Japanese alone fills this key; for the other languages, English included, it must be blank.
    if (key == "PreGameObjective1TextString2JP") return language != Language::japanese;
    if (key == "PreGameObjective2Text2String4") {
        return language == Language::russian || language == Language::japanese ||
               language == Language::chinese || language == Language::korean;
    }
    // Any other key is blank exactly where the English is.
    return english.empty();
}

/// Leaves the table in English, as other tests expect to find it.
class TextTable : public testing::Test {
protected:
    // Runs after a failed assertion too, so a broken test does not leave its language to the next
    // one.
    void TearDown() override { Texts::fill(platform::findAssetFolder(), Language::english); }
};

TEST_F(TextTable, EveryLanguageHasEveryTextAndTheFontHasEveryGlyph) {
    const auto english = allTexts(Language::english);
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        SCOPED_TRACE(platform::languageCode(language));
        // fill refuses missing keys, unknown keys and lists of the wrong length, so once it has
        // passed, english.at(key) below can be expected to find its key.
        ASSERT_NO_THROW(Texts::fill(platform::findAssetFolder(), language));
        const auto fonts = platform::makeFonts(language);
        for (const auto& [key, text] : allTexts(language)) {
            EXPECT_EQ(text.empty(), isBlankOnPurpose(language, key, english.at(key))) << key;
            // A translation keeps the places of the English; Russian gives each count its three forms.
            const auto [places, forms] = shapeOf(text);
            const auto englishPlaces = shapeOf(english.at(key)).first;
            // A blank text has no places to compare, and a text that only a translation fills has
            // no English to match.
            if (!text.empty() && !english.at(key).empty()) {
                EXPECT_EQ(places, englishPlaces) << key << ": " << text;
            }
            // A single form is accepted in every language; a text that does hold bars must give
            // the full number of forms for its language.
            if (forms > 1) {
                EXPECT_EQ(forms, language == Language::russian ? 3U : 2U) << key << ": " << text;
            }
            for (const char32_t character : decode(text)) {
                // The line break and the phrase mark are exempt: the font is not asked to carry a
                // glyph for them.
                EXPECT_TRUE(character == '\n' || character == kPhraseMark || fonts->hasGlyph(character))
                    << key << ": " << text;
            }
        }
    }
}

TEST(Fonts, EveryFaceCarriesTheMinusSignOfALoss) {
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        // kMinusSign is UTF-8 text while hasGlyph takes a code point, hence the decoding and
        // front().
        EXPECT_TRUE(platform::makeFonts(language)->hasGlyph(decode(kMinusSign).front()))
            << platform::languageCode(language);
    }
}

TEST(Fonts, ANoBreakSpaceIsAsWideAsABlankInEveryFace) {
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        const auto fonts = platform::makeFonts(language);
        EXPECT_TRUE(fonts->hasGlyph(kNoBreakSpace));
        // Regular and bold are measured apart, as the space may be right in one and wrong in the
        // other.
        for (const bool bold : {false, true}) {
            const platform::FontStyle style{40, bold};
            // Two surroundings are tried, a digit with Cyrillic and then a Chinese with a Korean
            // character, so that a match does not rest on one script.
            EXPECT_EQ(fonts->width("60\u00A0сек", style), fonts->width("60 сек", style))
                << platform::languageCode(language) << (bold ? " bold" : "");
            EXPECT_EQ(fonts->width("秒\u00A0자", style), fonts->width("秒 자", style));
        }
    }
}

TEST_F(TextTable, AFillReplacesTheLanguageBefore) {
    Texts::fill(platform::findAssetFolder(), Language::japanese);
    // The objective is joined from two pieces: counted puts 30 into the goal, then fillIn puts
    // that goal into the sentence. The zero-width space must come through both steps.
    EXPECT_EQ(
        fillIn(Texts::PreGameObjective1TextString1, {counted(Texts::PreGameObjective1TextString2JP, 30)}),
        "30秒間\u200B生き残る");
    EXPECT_EQ(Texts::titlePicture(false), "logos/title-ja");

    // No reset comes between the two fills: the piece that only Japanese uses must turn blank
    // again and not keep its Japanese text.
    Texts::fill(platform::findAssetFolder(), Language::chinese);
    EXPECT_EQ(Texts::MainMenuLevelTextString, "第 {0} 关");
    EXPECT_EQ(Texts::PreGameObjective1TextString2JP, "");
    // 27 and not 54: a fill replaces a list and does not append to it.
    EXPECT_EQ(Texts::tips.size(), 27U);
    EXPECT_EQ(Texts::titlePicture(true), "logos/title-zh-dark");
}

/// Each paragraph of the table, but for the pieces of objectives that are joined to their goals.
std::vector<std::string> paragraphsOfTable() {
    std::vector<std::string> texts;
// The included list names each key through this macro, so every key becomes one push_back of the
// member of that name, while #key gives the name as text for the check of its prefix.
#define SKYREND_TEXT(key) \
    if (!std::string_view(#key).starts_with("PreGameObjective")) texts.push_back(Texts::key);
#include "text/text_keys.def"
#undef SKYREND_TEXT
    // These are the same six lists as in allTexts; a new list has to be added in both places to be
    // tested.
    for (const auto* list : {&Texts::tips, &Texts::christmasTips, &Texts::headerStringData,
                             &Texts::info1StringData, &Texts::info2StringData, &Texts::flareInfoStringData})
        texts.insert(texts.end(), list->begin(), list->end());

    std::vector<std::string> paragraphs;
    for (const std::string& text : texts) {
        std::size_t start = 0;
        // Splits at each line break; what follows the last one is added after the loop. A text
        // without a break yields itself, and "a\n" yields "a" and an empty paragraph.
        for (std::size_t end = 0; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            paragraphs.push_back(text.substr(start, end - start));
        paragraphs.push_back(text.substr(start));
    }
    return paragraphs;
}

// The search goes on one byte after each hit. That cannot match in the middle of a character,
// because a UTF-8 continuation byte never equals the first byte of a word.
std::size_t timesIn(std::string_view text, std::string_view word) {
    std::size_t found = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1))
        ++found;
    return found;
}

/// Every Japanese and Chinese paragraph, in boxes of many widths: no line splits a word, begins with what
/// may not begin a line, or ends with what may not end one.
TEST_F(TextTable, JapaneseAndChineseWrapOnlyBetweenWords) {
    // Words of both languages are looked for in every paragraph; one that does not occur counts 0
    // on both sides and passes.
    const std::vector<std::string_view> words{
        "足りません", "破壊", "パワーアップ", "フレア", "一度",   "ミサイル", "コイン",      "ランキング",
        "金币",       "导弹", "干扰弹",       "道具",   "排行榜", "请稍候",   "しばらくして"};
    const std::u32string_view neverFirst = U"、。，．！？：；）」』】ー…ぁぃぅぇぉっゃゅょァィゥェォッャュョ";
    const std::u32string_view neverLast = U"（「『【“";
    SquareFont font;
    for (const Language language : {Language::japanese, Language::chinese}) {
        Texts::fill(platform::findAssetFolder(), language);
        for (const std::string& paragraph : paragraphsOfTable()) {
            std::string unmarked = paragraph;
            // U+200B takes three bytes in UTF-8, hence erase(at, 3). The expected counts come from
            // the text without it, since a mark inside a word would hide that word from the
            // search.
            for (std::size_t at = 0; (at = unmarked.find("\u200B")) != std::string::npos;)
                unmarked.erase(at, 3);
            // At size 10 SquareFont makes each character 10 wide, so 8 across is a box of 80 that
            // holds eight characters. Trying nine widths moves the line ends to different places
            // in the same paragraph.
            for (int across = 8; across <= 16; ++across) {
                SCOPED_TRACE(testing::Message() << across << " across: " << paragraph);
                const TextLayout layout =
                    TextLayout::make({paragraph, {across * 10.0F, 10000}, 10, 10}, font);
                std::vector<std::string> lines;
                for (const TextLayout::Line& line : layout.lines) {
                    // A line can consist of several runs; they are joined first, so that a word
                    // lying across two runs still counts as whole.
                    lines.emplace_back();
                    for (const TextLayout::Run& run : line.runs) lines.back() += run.text;
                }
                for (const std::string_view word : words) {
                    // A word split between two lines is found in neither, so the sum falls short:
                    // with two occurrences of which one is split, it is 1 against 2.
                    std::size_t whole = 0;
                    for (const std::string& line : lines) whole += timesIn(line, word);
                    EXPECT_EQ(whole, timesIn(unmarked, word)) << word;
                }
                // Starts at 1 because each pass looks at the break between a line and the one
                // before it.
                for (std::size_t line = 1; line < lines.size(); ++line) {
                    if (lines[line].empty() || lines[line - 1].empty()) continue;  // a run of blanks
                    const char32_t first = readGlyphs(lines[line], false).front().code;
                    const char32_t last = readGlyphs(lines[line - 1], false).back().code;
                    EXPECT_EQ(neverFirst.find(first), std::u32string_view::npos) << lines[line];
                    EXPECT_EQ(neverLast.find(last), std::u32string_view::npos) << lines[line - 1];
                }
            }
        }
    }
}

// Covers basic Latin and the Cyrillic block. Digits, hyphens and quotation marks are no letters,
// so they end a word for the check of one-letter words below.
bool isLetter(char32_t character) {
    return (character >= U'A' && character <= U'Z') || (character >= U'a' && character <= U'z') ||
           (character >= U'\u0400' && character <= U'\u04FF');
}

/// Whether an ordinary space follows a word of one letter ("в", "и", the "м" of "4-м") or a number (its
/// figures, or the place that a number fills): a Russian line must not end there.
bool leavesAShortWordLoose(std::string_view text) {
    const std::u32string characters = decode(text);
    // Starts at 1, since a space that opens the text has nothing before it.
    for (std::size_t at = 1; at < characters.size(); ++at) {
        // A no-break space is another character, U+00A0, so words that are already bound are
        // passed over here.
        if (characters[at] != U' ') continue;
        const char32_t before = characters[at - 1];
        const bool number = (before >= U'0' && before <= U'9') || before == U'}';
        // In "он в дом" the first space follows "н", which has the letter "о" before it, so it
        // passes; the second follows "в", which has a space before it, so it is caught. The test
        // at < 2 covers a text that opens with its one-letter word.
        const bool oneLetter = isLetter(before) && (at < 2 || !isLetter(characters[at - 2]));
        if (number || oneLetter) return true;
    }
    return false;
}

/// Latin words that a translation may keep: the game's name and the planes' class.
bool keepsItsLatinWord(std::string_view word) {
    return word == "Skyrend" || word == "VIP";
}

TEST_F(TextTable, ATranslationLeavesNoWordInEnglish) {
    // Runs of one or two letters pass, such as "OK". The expression works on bytes, and no byte of
    // a multibyte UTF-8 character lies between A and z, so Cyrillic or Chinese text cannot match.
    static const std::regex kLatinWord{"[A-Za-z]{3,}"};
    const auto isEnglish = [](const std::string& text) {
        // One word that may not be kept is enough: a text with both "VIP" and "Open" is still
        // reported.
        return std::any_of(std::sregex_iterator(text.begin(), text.end(), kLatinWord), std::sregex_iterator(),
                           [](const std::smatch& word) { return !keepsItsLatinWord(word.str()); });
    };
    for (const Language language :
         {Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        // The keys are gathered first, so that one failure names all of them for a language.
        std::vector<std::string> english;
        for (const auto& [key, text] : allTexts(language)) {
            if (isEnglish(text)) english.push_back(key);
        }
        EXPECT_TRUE(english.empty()) << platform::languageCode(language) << " leaves English in "
                                     << testing::PrintToString(english);
    }
}

TEST_F(TextTable, APlaneIsReadByTheNameThatItsLanguageGivesItAndElseByItsOwn) {
    // Names from the catalogue are the keys under which a language files its own, so a misspelt
    // key would go unused without this comparison.
    std::set<std::string> catalogue;
    for (const DataNode plane :
         DataNode::load(platform::findAssetFolder() / "data/planes.json")["planes"].items()) {
        catalogue.insert(plane["name"].text());
    }
    for (const Language language :
         {Language::english, Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        SCOPED_TRACE(platform::languageCode(language));
        Texts::fill(platform::findAssetFolder(), language);
        const auto fonts = platform::makeFonts(language);
        for (const auto& [plane, name] : Texts::planeNames) {
            EXPECT_TRUE(catalogue.contains(plane)) << plane << " is no plane of the catalogue";
            EXPECT_FALSE(name.empty()) << plane;
            // allTexts leaves planeNames out, so the glyphs of these names are checked here.
            for (const char32_t character : decode(name)) EXPECT_TRUE(fonts->hasGlyph(character)) << name;
        }
    }
    // Chinese has its own name for the glider but none for the UFO, which falls back to the name
    // passed in. The English fill then shows that the Chinese names do not outlast it.
    Texts::fill(platform::findAssetFolder(), Language::chinese);
    EXPECT_EQ(Texts::planeName("Glider"), "滑翔机");
    EXPECT_EQ(Texts::planeName("UFO"), "UFO");
    Texts::fill(platform::findAssetFolder(), Language::english);
    EXPECT_EQ(Texts::planeName("Glider"), "Glider");
}

TEST_F(TextTable, ATranslationSaysWhatItsOwnEnglishSays) {
    // Texts that English tells apart, and that a translation once filled from the neighbour's line.
    static const std::vector<std::pair<std::string, std::string>> kTwoMeanings{
        {"enjoyFireworks", "enjoyFireworksEnterprise"}};
    for (const Language language :
         {Language::chinese, Language::japanese, Language::korean, Language::russian}) {
        const auto texts = allTexts(language);
        for (const auto& [first, second] : kTwoMeanings) {
            // at() throws for a key that the files do not have, so a pair with an outdated key
            // fails the test and does not pass unnoticed.
            EXPECT_NE(texts.at(first), texts.at(second))
                << platform::languageCode(language) << ": " << second;
        }
    }
}

TEST_F(TextTable, RussianBindsOneLetterWordsAndNumbersToTheWordAfter) {
    std::vector<std::string> loose;
    for (const auto& [key, text] : allTexts(Language::russian)) {
        if (leavesAShortWordLoose(text)) loose.push_back(fmt::format("{}: {}", key, text));
    }
    EXPECT_TRUE(loose.empty()) << loose.size()
                               << " texts need a no-break space after a one-letter word or a number:\n"
                               << testing::PrintToString(loose);
}

TEST_F(TextTable, ACountTakesTheFormThatGoesWithItsNumber) {
    // The forms stand in the order one, few, many. 1 and 21 take the first, 2, 22 and 104 the
    // second, and 0, 5 and 111 the third; 11, 12 and 14 take the third as well, although their
    // last digits alone would point to the others.
    constexpr std::string_view kRussian = "{0} монета|{0} монеты|{0} монет";
    const struct {
        Language language;
        std::string_view text;
        std::int64_t count;
        const char* shown;
    } cases[] = {
        {Language::russian, kRussian, 1, "1 монета"},
        {Language::russian, kRussian, 2, "2 монеты"},
        {Language::russian, kRussian, 5, "5 монет"},
        {Language::russian, kRussian, 11, "11 монет"},
        {Language::russian, kRussian, 12, "12 монет"},
        {Language::russian, kRussian, 14, "14 монет"},
        {Language::russian, kRussian, 21, "21 монета"},
        {Language::russian, kRussian, 22, "22 монеты"},
        {Language::russian, kRussian, 0, "0 монет"},
        {Language::russian, kRussian, 111, "111 монет"},
        {Language::russian, kRussian, 104, "104 монеты"},
        {Language::russian, "{0} сек", 3, "3 сек"},
        {Language::english, "{0} Coin|{0} Coins", 1, "1 Coin"},
        {Language::english, "{0} Coin|{0} Coins", 21, "21 Coins"},
        {Language::english, "{0} secs", 1, "1 secs"},
        {Language::japanese, "{0}枚", 5, "5枚"},
    };
    for (const auto& test : cases) {
        // The rows bring their own texts, so setting the language is enough and no file is loaded.
        // A text with a single form serves every number, which is why English shows "1 secs".
        Texts::language = test.language;
        EXPECT_EQ(counted(test.text, test.count), test.shown);
    }
}

TEST_F(TextTable, ATimeLeftFromTheServiceTakesThePlayersUnitsOnlyInItsOwnForm) {
    // The form accepted is a number directly followed by d, h or m, larger units first, each at
    // most once, with one space between. "7d 05h" loses its padding and becomes "7日5時間", while
    // "12h 4d", a doubled or trailing space, or a sign leaves the whole text untouched.
    const struct {
        Language language;
        std::string_view sent, shown;
    } cases[] = {
        {Language::japanese, "4d 12h", "4日12時間"},
        {Language::chinese, "4d 12h", "4天12小时"},
        {Language::russian, "4d 12h", "4\u00A0дн 12\u00A0ч"},
        {Language::korean, "4d 12h", "4일 12시간"},
        {Language::english, "4d 12h", "4d 12h"},
        // The figures as the service pads them, and each unit alone.
        {Language::japanese, "7d 05h", "7日5時間"},
        {Language::japanese, "0h 01m", "0時間1分"},
        {Language::russian, "23h 07m", "23\u00A0ч 7\u00A0мин"},
        {Language::korean, "2d", "2일"},
        {Language::chinese, "45m", "45分"},
        {Language::japanese, "1d 2h 3m", "1日2時間3分"},
        // Any other form stays as it came.
        {Language::japanese, "4d12h", "4d12h"},
        {Language::japanese, "12h 4d", "12h 4d"},
        {Language::japanese, "4d 4d", "4d 4d"},
        {Language::japanese, "4d  12h", "4d  12h"},
        {Language::japanese, "4d 12h ", "4d 12h "},
        {Language::japanese, "4 d", "4 d"},
        {Language::japanese, "d", "d"},
        {Language::japanese, "4s", "4s"},
        {Language::japanese, "-4d", "-4d"},
        {Language::japanese, "Ends soon", "Ends soon"},
        {Language::japanese, "", ""},
    };
    for (const auto& test : cases) {
        Texts::fill(platform::findAssetFolder(), test.language);
        EXPECT_EQ(Texts::inOwnUnits(test.sent), test.shown) << test.sent;
    }
}

TEST_F(TextTable, JoinedTextsTakeTheMarksOfTheLanguage) {
    using Joint = Texts::Joint;
    // The same joint gives different marks by language: with Joint::unit Japanese and Chinese use
    // full-width brackets, Korean plain ones, Russian a comma and English a raised dot.
    const struct {
        Language language;
        std::string_view caption;
        Joint joint;
        std::string_view figure, shown;
    } cases[] = {
        {Language::japanese, "タイム", Joint::unit, "秒", "タイム（秒）"},
        {Language::chinese, "时间", Joint::unit, "秒", "时间（秒）"},
        {Language::english, "TIME", Joint::unit, "SECS", "TIME · SECS"},
        {Language::russian, "Время", Joint::unit, "сек", "Время, сек"},
        {Language::korean, "시간", Joint::unit, "초", "시간(초)"},
        {Language::russian, "Твой счёт удвоен", Joint::spacedColon, "1020", "Твой счёт удвоен: 1020"},
        {Language::korean, "점수가 2배가 되었습니다", Joint::spacedColon, "1020",
         "점수가 2배가 되었습니다: 1020"},
        {Language::english, "Your Score is Doubled", Joint::spacedColon, "1020",
         "Your Score is Doubled : 1020"},
        // A caption that Chinese keeps in English keeps the English marks.
        {Language::chinese, "Your Score is Doubled", Joint::spacedColon, "1020",
         "Your Score is Doubled : 1020"},
        {Language::japanese, "ベット", Joint::colon, "50", "ベット：50"},
    };
    for (const auto& test : cases) {
        // Captions and figures come from the rows, so the language alone has to be set; the loop
        // further down calls fill because it reads Texts::youtext from the table.
        Texts::language = test.language;
        EXPECT_EQ(Texts::joined(test.caption, test.joint, test.figure), test.shown);
    }

    // Each marker is meant to follow a name directly. Full-width brackets need no space before
    // them, Korean brings an ordinary one, and Russian a no-break one that keeps the marker on the
    // line of the name.
    const std::pair<Language, std::string_view> ownRows[] = {{Language::japanese, "（あなた）"},
                                                             {Language::chinese, "（你）"},
                                                             {Language::korean, " (나)"},
                                                             {Language::russian, "\u00A0(ты)"}};
    for (const auto& [language, marker] : ownRows) {
        Texts::fill(platform::findAssetFolder(), language);
        EXPECT_EQ(Texts::bracketed(Texts::youtext), marker);
    }
}

TEST_F(TextTable, ATextPutOnOneLineKeepsNoBlankWhereTheLanguageWritesNone) {
    // The Japanese and Chinese lines hold U+200B, which shows no gap but lets a line break there;
    // Korean and English have a visible blank between the same parts.
    const std::pair<Language, std::string_view> cases[] = {{Language::japanese, "5秒ごとに\u200B自動フレア"},
                                                           {Language::chinese, "每 5 秒\u200B自动释放干扰弹"},
                                                           {Language::korean, "5초마다 자동 플레어"},
                                                           {Language::english, "5Sec. Auto Flares"}};
    for (const auto& [language, line] : cases) {
        Texts::fill(platform::findAssetFolder(), language);
        EXPECT_EQ(Texts::onOneLine(Texts::autoFlaresString), line);
    }
}

TEST(FillIn, EachValueGoesToItsPlaceAndStaysAsItIs) {
    // Places go by their number and not by the order in which they appear, so a translation can
    // turn a sentence round.
    EXPECT_EQ(fillIn("{1} then {0}", {"a", "b"}), "b then a");
    EXPECT_EQ(fillIn("在第 {0} 级解锁", {"3"}), "在第 3 级解锁");
    EXPECT_EQ(fillIn("{0} and {0}", {"x"}), "x and x");
    // A name from the server that looks like a place is shown as it came.
    EXPECT_EQ(fillIn("Award in the {0}", {"{0}{1}"}), "Award in the {0}{1}");
    // Places with no value, and braces that are no places, stay as they are.
    EXPECT_EQ(fillIn("{0} {2} {x} {", {"a"}), "a {2} {x} {");
    // The number has 21 digits, more than 64 bits can hold; it must neither fail nor wrap round to
    // a place that has a value.
    EXPECT_EQ(fillIn("} {123456789012345678901}", {"a"}), "} {123456789012345678901}");
}

TEST_F(TextTable, AFileWithAWrongKeyOrListIsRefused) {
    std::ostringstream original;
    // The real English file is the base, so each case differs from an accepted file in one spot
    // and its error comes from that change.
    original << std::ifstream(platform::findAssetFolder() / textFile(Language::english)).rdbuf();

    // The first case makes one key missing and another unknown at the same time; the message is
    // expected to name the missing one.
    const struct {
        std::string before, after, error;
    } cases[] = {
        {R"("pauseText")", R"("pausedText")", "\"pauseText\" is missing"},
        {R"("pauseText")", R"("stray": "", "pauseText")", "stray: the game has no such text"},
        {R"("tips": [)", R"("tips": ["one more",)", "tips: expected 27 texts"},
    };
    for (const auto& test : cases) {
        std::string content = original.str();
        // Only the first match is changed. If the file no longer holds the pattern, find returns
        // npos and replace throws, so an outdated case cannot pass by testing an unchanged file.
        content.replace(content.find(test.before), test.before.size(), test.after);
        // Each case gets a new folder, so no file of an earlier case is left when the next is
        // loaded.
        const ScratchFolder assets;
        const auto file = assets.write(textFile(Language::english), content);
        // errorOf gives the empty text when nothing is thrown, so a wrong file that is accepted
        // fails this comparison too. The message must open with the full path of the file.
        EXPECT_EQ(errorOf([&] { Texts::fill(assets.path(), Language::english); }),
                  file.string() + ": " + test.error);
    }
}

}  // namespace
}  // namespace skyrend
