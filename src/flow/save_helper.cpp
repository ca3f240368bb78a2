/*
 * Turns a SaveState into an XML document and back, with one table of names and member pointers
 * driving both directions. Serialize writes an element for each entry, and Deserialize looks the
 * entries up by name. In both, std::visit recovers the member's type, and overload resolution
 * picks the matching write or read. A missing element, or a number or flag that cannot be parsed,
 * leaves the field as a fresh SaveState has it; a document that does not parse or has another root
 * gives no state at all.
 */
#include "flow/save_helper.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <pugixml.hpp>
#include <type_traits>
#include <variant>

namespace skyrend {
namespace {

template <class Item>
using EventArray = std::array<Item, SaveState::kEventCount>;
using TextList = std::vector<std::string>;

// Expands to one pointer-to-member type for each listed type: bool and int give a variant of bool
// SaveState::* and int SaveState::*. A field of an unlisted type does not compile in the table.
template <class... Types>
using MemberOf = std::variant<Types SaveState::*...>;

struct Field {
    const char* name;
    MemberOf<bool, int, std::uint64_t, float, std::string, TextList, EventArray<std::string>,
             EventArray<bool>, EventArray<int>>
        member;
};

// clang-format off
#define FIELD(name) {#name, &SaveState::name}
// The macro takes the element's name from the member's spelling, so renaming a member makes
// existing documents lose that value on reading. A member without an entry is neither saved nor
// loaded. The order sets the order of the elements written, while reading copes with another
// order.
constexpr auto kFields = std::to_array<Field>({
    FIELD(plane), FIELD(turnSpeed), FIELD(speed), FIELD(firerate), FIELD(flareCount), FIELD(bonusSTime),
    FIELD(bonusBTime), FIELD(bonusATime), FIELD(controllerIndex), FIELD(playerID), FIELD(winCount),
    FIELD(fromMenu), FIELD(win), FIELD(draw), FIELD(coinsEarned), FIELD(player2Name), FIELD(player2Plane),
    FIELD(player1Score), FIELD(player2Score), FIELD(rewardAdId), FIELD(gameStartTime2), FIELD(offerTime),
    FIELD(firstTimeOffer), FIELD(timeForSpOffer), FIELD(vipPlaneSelected), FIELD(lastLoginDate),
    FIELD(isTrial), FIELD(trailPlaneSelected), FIELD(trialPlaneTries), FIELD(minsToTry), FIELD(trytime),
    FIELD(gameStartTime), FIELD(planeTried), FIELD(timeForNewTrialPlane), FIELD(todayShopItem),
    FIELD(planeBeforeTrial), FIELD(USJetTrialOver), FIELD(isUSJetTrial), FIELD(gameStartTimeUSJet),
    FIELD(shieldPlaneSelected), FIELD(flarePlaneSelected), FIELD(planeFlareCount),
    FIELD(shooterPlaneSelected), FIELD(boosterPlaneSelected), FIELD(shockwavePlaneSelected),
    FIELD(laserPlaneSelected), FIELD(invisiblePlaneSelected), FIELD(multiPlayerId),
    FIELD(multiPlayerProfilePicUrl), FIELD(multiSocialId), FIELD(multiWins), FIELD(dailyRewardTime),
    FIELD(rewardNo), FIELD(rewardClaimed), FIELD(overlay), FIELD(darkMode), FIELD(autoMode),
    FIELD(appearanceSetting), FIELD(showOverlayPopup), FIELD(tournamentEntries), FIELD(tPlayerID),
    FIELD(tPlayerName), FIELD(tId), FIELD(deviceToken), FIELD(googleSignIn), FIELD(duelWins),
    FIELD(isDuelTrial), FIELD(isDuelIncomplete), FIELD(checkEventNumber), FIELD(eventsRewardTime),
    FIELD(eventExist), FIELD(allEvents), FIELD(eventCompleted), FIELD(eventIndex), FIELD(eventEntries),
    FIELD(ePlayerID), FIELD(ePlayerName), FIELD(eId), FIELD(lastSurvivalMission), FIELD(lastPowerupMission),
    FIELD(lastFlaresMission), FIELD(lastEvadesMission), FIELD(lastCoinsMission), FIELD(isProMode),
    FIELD(isHHTriedOnce), FIELD(isHH), FIELD(hhTryTime), FIELD(hhGameStartTime), FIELD(hhTotalValidTime),
    FIELD(onceTriedHH), FIELD(startedHH), FIELD(currentTicks), FIELD(startGameTimeHH), FIELD(oneDayTimeHH),
    FIELD(lastSavedDate), FIELD(extraFlaresBought), FIELD(isXmas2022), FIELD(isFirstPlay),
    FIELD(isCoinsPlaneBought),
});
#undef FIELD
// clang-format on

constexpr const char* kRootName = "SaveState";
// The document is stored as a string, so the encoding it names plays no part in reading it.
constexpr std::string_view kOpening =
    "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
    "<SaveState xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""
    " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\">\n";
constexpr std::string_view kClosing = "</SaveState>";
constexpr std::size_t kUsualSize = 6144;

// Items of a list or array are named after their type. The general case is "string", so a new item
// type needs its own specialisation.
template <class Item>
constexpr const char* kItemName = "string";
template <>
constexpr const char* kItemName<bool> = "boolean";
template <>
constexpr const char* kItemName<int> = "int";

template <class Type>
concept Number = std::is_arithmetic_v<Type>;

// A std::string has a value_type as well, and without the exclusion it would be written character
// by character as a list.
template <class Type>
concept Sequence = requires {
    typename Type::value_type;
}
&&!std::is_same_v<Type, std::string>;

void write(std::string& out, bool flag) {
    out += flag ? "true" : "false";
}

// std::to_chars ignores the locale, so the decimal sign is always a point, and it writes a float
// with enough digits to read back as the same value. For bool the plain overload above is
// preferred to this template.
void write(std::string& out, Number auto number) {
    char digits[64];  // the longest float, written without an exponent, takes 48
    if constexpr (std::is_floating_point_v<decltype(number)>) {
        out.append(digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr);
    } else {
        out.append(digits, std::to_chars(digits, std::end(digits), number).ptr);
    }
}

void write(std::string& out, const std::string& text) {
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '\r': out += "&#xD;"; break;  // a bare one would be read back as a line feed
            default:
                // Drops the control characters that XML 1.0 does not allow. The cast matters for
                // UTF-8: where char is signed, the byte 0xC3 is -61, and would be dropped as less
                // than a space.
                if (static_cast<unsigned char>(c) >= ' ' || c == '\n' || c == '\t') out += c;
        }
    }
}

// Calls itself for sequences: an array of true and false under a name becomes that element with
// two "boolean" elements inside, in order. An empty list gives an empty element.
template <class Value>
void writeElement(std::string& out, const char* name, const Value& value) {
    out.append("<").append(name).append(">");
    if constexpr (Sequence<Value>) {
        for (const auto& item : value) writeElement(out, kItemName<typename Value::value_type>, item);
    } else {
        write(out, value);
    }
    out.append("</").append(name).append(">");
}

// Returns a view into the parsed document, valid as long as that lives. For a space, "42" and a
// line feed, first is 1 and the last digit is at 2, so the length is 2.
std::string_view trimmedText(pugi::xml_node element) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::string_view text = element.child_value();
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Text other than these four spellings leaves the flag unchanged.
void read(pugi::xml_node element, bool& flag) {
    const auto text = trimmedText(element);
    if (text == "true" || text == "1") flag = true;
    if (text == "false" || text == "0") flag = false;
}

template <Number Type>
void read(pugi::xml_node element, Type& number) {
    const auto text = trimmedText(element);
    const char* const end = text.data() + text.size();
    Type parsed{};
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The whole text must be a number that fits the type: "12abc" stops early and an overflow
    // reports an error. std::from_chars accepts "inf" and "nan" for a float, so isfinite turns
    // those away. Parsing into a separate variable leaves the field untouched on failure.
    if (error == std::errc{} && stop == end && std::isfinite(parsed)) number = parsed;
}

// Not trimmed, unlike numbers and flags, since blanks at either end may belong to the text.
void read(pugi::xml_node element, std::string& text) {
    text = element.child_value();
}

void read(pugi::xml_node element, TextList& list) {
    for (const auto item : element.children(kItemName<std::string>)) read(item, list.emplace_back());
}

template <class Item>
void read(pugi::xml_node element, EventArray<Item>& array) {
    auto item = element.child(kItemName<Item>);
    // Slots are filled in document order. With fewer items than slots the rest keep their
    // defaults, and surplus items are ignored.
    for (Item& slot : array) {
        if (!item) return;
        read(item, slot);
        item = item.next_sibling(kItemName<Item>);
    }
}

}  // namespace

std::string SaveHelper::Serialize(const SaveState& state) {
    std::string out;
    out.reserve(kUsualSize);
    out += kOpening;
    for (const Field& field : kFields) {
        out += "  ";
        std::visit([&](auto member) { writeElement(out, field.name, state.*member); }, field.member);
        out += '\n';
    }
    out += kClosing;
    return out;
}

std::optional<SaveState> SaveHelper::Deserialize(std::string_view document) {
    // By default pugixml drops text made up of blanks alone. This option keeps it where it is an
    // element's sole content, so a saved string of one space survives, while the indentation
    // between elements is still dropped.
    constexpr unsigned kKeepBlankTexts = pugi::parse_default | pugi::parse_ws_pcdata_single;
    pugi::xml_document xml;
    if (!xml.load_buffer(document.data(), document.size(), kKeepBlankTexts, pugi::encoding_utf8)) return {};
    const auto root = xml.document_element();
    if (std::strcmp(root.name(), kRootName) != 0) return {};

    SaveState state;
    // Our own documents are in order: look at the next element before searching.
    auto next = root.first_child();
    for (const Field& field : kFields) {
        // When next has run out, its name is an empty string, which matches no field, and the
        // search by name takes over.
        const auto element = std::strcmp(next.name(), field.name) == 0 ? next : root.child(field.name);
        // Leaves next where it is. If the document has the first and third fields but not the
        // second, next already points at the third when its turn comes.
        if (!element) continue;
        std::visit([&](auto member) { read(element, state.*member); }, field.member);
        next = element.next_sibling();
    }
    return state;
}

}  // namespace skyrend
