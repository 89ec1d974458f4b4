/*
 * Declares each rule once, as a row binding a check box or up-down number to a CalcRules member
 * pointer and its range; lookups scan the 55 rows linearly, by kind and number or by member
 * pointer. A row reads or writes its member in any CalcRules through std::visit, converting to and
 * from int. Its default is read from a default-constructed CalcRules, so the struct's initialisers
 * are the one source of design values.
 */
#include "core/calc_rules.h"

#include <algorithm>

namespace {

using Kind = CalcRuleRow::Kind;
using R = CalcRules;

// Check box rows always have the range 0 to 1.
constexpr CalcRuleRow box(int number, const char* meaning, bool R::*rule) {
    return {Kind::CheckBox, number, meaning, rule, 0, 1};
}
constexpr CalcRuleRow upDown(int number, const char* meaning, int R::*rule, int minimum, int maximum) {
    return {Kind::UpDown, number, meaning, rule, minimum, maximum};
}

// Numbers are unique within a kind only: CheckBox1 and UpDown1 are separate rows, and the check
// boxes skip 21.
const std::array<CalcRuleRow, 55> table = {{
    box(1, "preferPairs", &R::preferPairs),
    box(2, "preferFrequent", &R::preferFrequent),
    box(3, "limitMostShared", &R::limitMostShared),
    box(4, "limitLastDraw", &R::limitLastDraw),
    box(5, "limitSecondLastDraw", &R::limitSecondLastDraw),
    box(6, "preferTriples", &R::preferTriples),
    box(7, "preferQuads", &R::preferQuads),
    box(8, "forcePair", &R::forcePair),
    box(9, "neverInWindow", &R::neverInWindow),
    box(10, "preferOverdue", &R::preferOverdue),
    box(11, "rarestPairs", &R::rarestPairs),
    box(12, "rarestTriples", &R::rarestTriples),
    box(13, "rarestQuads", &R::rarestQuads),
    box(14, "preferRare", &R::preferRare),
    box(15, "onlyPreferred", &R::onlyPreferred),
    box(16, "weekendDraws", &R::weekendDraws),
    box(17, "wednesdayDraws", &R::wednesdayDraws),
    box(18, "noRunsOfThree", &R::noRunsOfThree),
    box(19, "preferNeighboursOfLastDraw", &R::preferNeighboursOfLastDraw),
    box(20, "showNumberList", &R::showNumberList),
    box(22, "minimumPrimes", &R::minimumPrimes),
    box(23, "limitThirdLastDraw", &R::limitThirdLastDraw),
    box(24, "limitLeastShared", &R::limitLeastShared),
    box(25, "minimumEven", &R::minimumEven),
    box(26, "minimumOdd", &R::minimumOdd),
    box(27, "boundsForEveryTip", &R::boundsForEveryTip),
    box(28, "historyRules", &R::historyRules),
    box(29, "avoidMonths", &R::avoidMonths),
    box(30, "fewerDates", &R::fewerDates),
    box(31, "recalculateOnlyAfterThree", &R::recalculateOnlyAfterThree),
    box(32, "saturdaysOnly", &R::saturdaysOnly),
    box(33, "avoidRecentSuperzahl", &R::avoidRecentSuperzahl),
    box(34, "secondRecentRule", &R::secondRecentRule),
    box(35, "zusatzzahlCounts", &R::zusatzzahlCounts),
    upDown(1, "crossSumFrom", &R::crossSumFrom, 21, 279),
    upDown(2, "crossSumTo", &R::crossSumTo, 21, 279),
    upDown(3, "mostShared", &R::mostShared, 0, 5),
    upDown(4, "lastDrawLimit", &R::lastDrawLimit, 0, 5),
    upDown(5, "secondLastDrawLimit", &R::secondLastDrawLimit, 0, 5),
    upDown(6, "neverInWindowHits", &R::neverInWindowHits, 4, 6),
    upDown(7, "attemptsInThousands", &R::attemptsInThousands, 1, 30000),
    upDown(8, "tipCount", &R::tipCount, 1, 14),
    upDown(9, "leastShared", &R::leastShared, 0, 5),
    upDown(10, "primes", &R::primes, 0, 6),
    upDown(11, "thirdLastDrawLimit", &R::thirdLastDrawLimit, 0, 5),
    upDown(12, "frequentPercent", &R::frequentPercent, 5, 75),
    upDown(13, "overduePercent", &R::overduePercent, 5, 75),
    upDown(14, "rarePercent", &R::rarePercent, 5, 75),
    upDown(15, "even", &R::even, 0, 6),
    upDown(16, "odd", &R::odd, 0, 6),
    upDown(17, "recentHits", &R::recentHits, 2, 6),
    upDown(18, "recentDraws", &R::recentDraws, 4, 500),
    upDown(19, "recentSuperzahlDraws", &R::recentSuperzahlDraws, 1, 8),
    upDown(20, "secondRecentHits", &R::secondRecentHits, 2, 6),
    upDown(21, "secondRecentDraws", &R::secondRecentDraws, 4, 500),
}};

// Returns null when no row of that kind has the number, e.g. an up-down 22.
const CalcRuleRow* find(Kind kind, int number) {
    const auto it = std::find_if(table.begin(), table.end(), [&](const CalcRuleRow& row) {
        return row.kind == kind && row.number == number;
    });
    return it == table.end() ? nullptr : &*it;
}

// Only rows whose variant holds the same pointer type are compared, so a bool member is never
// matched against an int one.
template <typename Member> const CalcRuleRow& findRule(Member rule) {
    for (const CalcRuleRow& row : table) {
        if (const Member* member = std::get_if<Member>(&row.rule); member && *member == rule)
            return row;
    }
    return table.front(); // every member of CalcRules has its row (the table test says so)
}

} // namespace

QString CalcRuleRow::controlName() const {
    return (kind == Kind::CheckBox ? QStringLiteral("CheckBox%1") : QStringLiteral("UpDown%1")).arg(number);
}

QString CalcRuleRow::settingName() const {
    return (kind == Kind::CheckBox ? QStringLiteral("Chekcbox%1") : QStringLiteral("UpDown%1")).arg(number);
}

int CalcRuleRow::valueIn(const CalcRules& rules) const {
    // A bool member comes out as 0 or 1; the row's range is not applied.
    return std::visit([&](auto member) { return int(rules.*member); }, rule);
}

void CalcRuleRow::setIn(CalcRules& rules, int value) const {
    std::visit(
        [&](auto member) {
            using Value = std::remove_reference_t<decltype(rules.*member)>;
            // Converts back to the member's own type: for a check box any nonzero value stores
            // true, so 2 gives true; an up-down gets the value unchecked against its range.
            rules.*member = Value(value);
        },
        rule);
}

// E.g. the UpDown12 row gives 30 and the CheckBox14 row gives 1, as CalcRules initialises
// frequentPercent and preferRare.
int CalcRuleRow::designValue() const {
    return valueIn(CalcRules{});
}

// Returns the one static table, so rows and their addresses stay valid for the program's life.
const std::array<CalcRuleRow, 55>& calcRuleTable() {
    return table;
}

// Only up-down rows are searched, so a check box sharing the number is never returned; null
// outside 1 to 21.
const CalcRuleRow* upDownRule(int number) {
    return find(Kind::UpDown, number);
}

const CalcRuleRow& ruleRow(bool CalcRules::*rule) {
    return findRule(rule);
}

const CalcRuleRow& ruleRow(int CalcRules::*rule) {
    return findRule(rule);
}
