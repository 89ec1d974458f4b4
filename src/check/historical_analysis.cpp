#include "check/historical_analysis.h"
#include "core/calc_rules.h"

#include "calc/draw_history.h"
#include "calc/headless_calculation.h"
#include "calc/seeded_random.h"
#include "check/tip_check.h"
#include "draws/draw_browser.h"
#include "platform/io_error.h"
#include "platform/safe_file.h"
#include "platform/text_file.h"
#include "tips/tip_sheet.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <bit>
#include <limits>

AnalysisHost::~AnalysisHost() = default;

namespace {

// One step of the parameter test: the calculation's end date and the draw shown after the step.
struct ParameterStep {
    QDate calculationEnd;
    int shown = 0;
};

// The steps as the design takes them: DateTimePicker1 moves on by `stepDays` and shows the first draw
// on or after the new date (else the newest), until a step leaves the date unchanged. A step never
// goes back (a file out of date order would otherwise step for ever), and a damaged date ends it.
std::vector<ParameterStep> parameterSteps(const std::vector<DrawRecord>& draws, const QDate& start,
                                          const QDate& today, int stepDays) {
    std::vector<ParameterStep> steps;
    QDate picker = start;
    if (const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, picker);
        choice && choice->record.date().isValid())
        picker = choice->record.date();
    QDate last = picker;
    QDate previous = today;
    DrawChooser chooser(draws); // the picker never goes back
    while (previous != last && last.isValid()) {
        previous = last;
        const QDate calculationEnd = picker;
        const std::optional<DrawChoice> choice = chooser.choose(picker.addDays(stepDays));
        const QDate shown = choice->record.date();
        picker = shown.isValid() && shown > last ? shown : last;
        steps.push_back({calculationEnd, choice->position});
        last = picker;
    }
    return steps;
}

std::array<std::array<QString, 6>, 14> sheetAfterCalculation(const CalculationResult& result,
                                                             const ParameterTestInput& input) {
    std::array<std::array<QString, 6>, 14> sheet{};
    for (std::size_t row = 0; row < sheet.size(); ++row) {
        if (input.locked[row]) {
            sheet[row] = *input.locked[row];
        } else if (result.rows[row][0] != 0) {
            for (std::size_t position = 0; position < 6; ++position)
                sheet[row][position] = QString::number(result.rows[row][position]);
        }
    }
    return sheet;
}

quint64 winningMask(const DrawRecord& record) {
    quint64 mask = 0;
    for (const int number : record.numbers()) {
        if (number >= 1 && number <= 49)
            mask |= quint64(1) << number;
    }
    return mask;
}

int sharedNumbers(quint64 a, quint64 b) {
    return std::popcount(a & b);
}

// How many draws of a growing set hold each subset of numbers: every draw adds one to each subset of
// its winning numbers. From those counts, how many draws share exactly h numbers with a row follows by
// inclusion and exclusion, without looking at the draws again.
class SubsetTally {
public:
    void add(quint64 draw) {
        ++draws_;
        everySubset(draw, [this](quint64 subset) { ++count(subset); });
    }

    // How many of the draws share 0 to 6 numbers with `row`.
    std::array<long long, 7> sharedWith(quint64 row) const {
        // withSubsets[k]: over the draws, how many k-number subsets of the row each holds, added up.
        std::array<long long, 7> withSubsets{};
        withSubsets[0] = draws_;
        everySubset(row, [&](quint64 subset) {
            if (subset != 0)
                withSubsets[std::size_t(std::popcount(subset))] += find(subset);
        });
        std::array<long long, 7> exactly{};
        for (int h = 0; h <= 6; ++h) {
            for (int k = h; k <= 6; ++k)
                exactly[std::size_t(h)] +=
                    ((k - h) % 2 ? -1 : 1) * binomial(k, h) * withSubsets[std::size_t(k)];
        }
        return exactly;
    }

private:
    template <class Visit> static void everySubset(quint64 mask, Visit&& visit) {
        // Every submask, the empty one included.
        for (quint64 subset = mask;; subset = (subset - 1) & mask) {
            visit(subset);
            if (subset == 0)
                return;
        }
    }
    static long long binomial(int n, int k) {
        long long result = 1;
        for (int i = 1; i <= k; ++i)
            result = result * (n - k + i) / i;
        return result;
    }
    static std::size_t hashOf(quint64 key) {
        key ^= key >> 33;
        key *= 0xff51afd7ed558ccdULL;
        key ^= key >> 33;
        return std::size_t(key);
    }
    int& count(quint64 subset) {
        if (subset == 0)
            return empty_;
        if ((used_ + 1) * 2 > keys_.size())
            grow();
        std::size_t i = hashOf(subset) & (keys_.size() - 1);
        while (keys_[i] != 0 && keys_[i] != subset)
            i = (i + 1) & (keys_.size() - 1);
        if (keys_[i] == 0) {
            keys_[i] = subset;
            ++used_;
        }
        return counts_[i];
    }
    long long find(quint64 subset) const {
        if (keys_.empty())
            return 0;
        for (std::size_t i = hashOf(subset) & (keys_.size() - 1);; i = (i + 1) & (keys_.size() - 1)) {
            if (keys_[i] == subset)
                return counts_[i];
            if (keys_[i] == 0)
                return 0;
        }
    }
    void grow() {
        std::vector<quint64> keys(std::max<std::size_t>(1024, keys_.size() * 2));
        std::vector<int> counts(keys.size());
        for (std::size_t j = 0; j < keys_.size(); ++j) {
            if (keys_[j] == 0)
                continue;
            std::size_t i = hashOf(keys_[j]) & (keys.size() - 1);
            while (keys[i] != 0)
                i = (i + 1) & (keys.size() - 1);
            keys[i] = keys_[j];
            counts[i] = counts_[j];
        }
        keys_ = std::move(keys);
        counts_ = std::move(counts);
    }

    long long draws_ = 0;
    int empty_ = 0;
    std::size_t used_ = 0;
    std::vector<quint64> keys_; // 0: a free place
    std::vector<int> counts_;
};

} // namespace

ParameterTestResult runParameterTest(const std::vector<DrawRecord>& draws, const ParameterTestInput& input,
                                     AnalysisHost& host, const MessageCatalogue& texts) {
    ParameterTestResult result;
    result.lastDate = input.start;
    if (draws.empty())
        return result;
    ControlSettings controls = input.controls;
    controls.set(QStringLiteral("Chekcbox20"), QStringLiteral("0"));
    const CalcRules rules = controls.rules();
    const bool weekendDraws = rules.weekendDraws, wednesdayDraws = rules.wednesdayDraws;
    const bool keepUntilWin = rules.recalculateOnlyAfterThree;
    const std::vector<ParameterStep> steps =
        parameterSteps(draws, input.start, input.today, weekendDraws && wednesdayDraws ? 3 : 6);

    const DrawHistory history(draws);
    GrowingStatistics statistics(draws, texts); // each step's end is the one before or later
    DrawChooser endDraws(draws);
    SeededRandom random;
    quint8 winFlag = 4;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const ParameterStep& step = steps[i];
        const DrawRecord& shown = draws[std::size_t(step.shown)];
        host.progress(int(i), int(steps.size()), shown.date());
        host.processEvents();
        if (host.stopRequested()) {
            result.stopped = true;
            return result;
        }
        random.setSeed(input.luckyNumber);
        if (!keepUntilWin || winFlag != 0) {
            host.calculating(step.calculationEnd);
            HeadlessCalculationHost calculation(draws, history, controls, step.calculationEnd, texts);
            calculation.setGrowingStatistics(&statistics);
            calculation.onEvents = [&host](HeadlessCalculationHost& h) {
                host.processEvents();
                if (host.stopRequested())
                    h.requestStop();
            };
            CalculationInput calculationInput;
            calculationInput.last =
                lastDrawsFrom(draws, endDraws.choose(step.calculationEnd), weekendDraws, wednesdayDraws);
            calculationInput.locked = input.locked;
            const CalculationResult calculated = calculateTips(calculationInput, calculation, random, texts);
            if (host.stopRequested()) {
                result.stopped = true;
                return result;
            }
            result.lastTips = sheetAfterCalculation(calculated, input);
        }

        // The full check of the sheet against the shown draw.
        const CurrentDraw current = CurrentDraw::fromRecord(shown, step.shown);
        Statistik statistik;
        for (const std::array<QString, 6>& row : result.lastTips) {
            const RowCheck check = checkRow(row, current, input.losNr);
            if (check.complete)
                statistik.count(check.result);
        }
        ++result.draws;
        winFlag = 0;
        const int weekday = shown.date().dayOfWeek();
        HitTable& table = weekday == Qt::Saturday || weekday == Qt::Sunday ? result.weekend : result.other;
        for (std::size_t hits = 0; hits <= 6; ++hits) {
            table[hits][0] += statistik.rows[hits][0];
            table[hits][1] += statistik.rows[hits][1];
            if (hits >= 3)
                winFlag = quint8(winFlag + statistik.rows[hits][0] + statistik.rows[hits][1]);
        }
    }
    host.progress(int(steps.size()), int(steps.size()), QDate());
    if (!steps.empty() && draws[std::size_t(steps.back().shown)].date().isValid())
        result.lastDate = draws[std::size_t(steps.back().shown)].date();
    return result;
}

QStringList parameterTestReport(const ParameterTestResult& result, const MessageCatalogue& texts) {
    QStringList lines{texts.text(33)};
    const auto line = [](const QString& label, int weekend, int other) {
        return label + QStringLiteral("\t=>\t%1\t=>\t%2").arg(weekend).arg(other);
    };
    for (std::size_t hits = 0; hits <= 6; ++hits) {
        lines << line(QStringLiteral("%1x").arg(hits), result.weekend[hits][0], result.other[hits][0]);
        if (hits <= 5)
            lines << line(QStringLiteral("%1x + ZZ").arg(hits), result.weekend[hits][1],
                          result.other[hits][1]);
    }
    lines << QString() << QStringLiteral("%1 %2").arg(result.draws).arg(texts.text(1));
    return lines;
}

DrawStudyResult runDrawStudy(const std::vector<DrawRecord>& draws, const DrawStudyInput& input,
                             AnalysisHost& host) {
    DrawStudyResult result;
    const std::optional<DrawChoice> choice = chooseDrawOnOrAfter(draws, input.start);
    if (!choice)
        return result;

    // Each draw's winning numbers as a mask and its day; a damaged date is before every day.
    constexpr qint64 NoDay = std::numeric_limits<qint64>::min();
    std::vector<quint64> masks(draws.size());
    std::vector<qint64> days(draws.size());
    for (std::size_t i = 0; i < draws.size(); ++i) {
        masks[i] = winningMask(draws[i]);
        const QDate date = draws[i].date();
        days[i] = date.isValid() ? date.toJulianDay() : NoDay;
    }
    const auto next = [&](int position) {
        return browseStep(draws, position, StepDirection::Forward, input.weekendDraws, input.wednesdayDraws)
            .position;
    };

    // The rounds: the chosen draw, then each next draw the browser steps to while its date is before
    // the file's last one (the chosen draw's round always runs).
    std::vector<int> rounds{choice->position};
    const qint64 lastDay = days.back();
    for (int position = choice->position;;) {
        const int following = next(position);
        if (days[std::size_t(following)] <= days[std::size_t(position)] ||
            days[std::size_t(following)] >= lastDay)
            break;
        rounds.push_back(following);
        position = following;
    }

    const qint64 windowStart = input.windowStart.isValid() ? input.windowStart.toJulianDay() : NoDay;
    // The draws of the window in date order: each round's earlier draws are those before its day, and
    // the rounds' days grow, so the tally takes each draw once.
    std::vector<std::size_t> byDay;
    for (std::size_t j = 0; j < draws.size(); ++j) {
        if (days[j] != NoDay && days[j] >= windowStart)
            byDay.push_back(j);
    }
    std::stable_sort(byDay.begin(), byDay.end(),
                     [&](std::size_t a, std::size_t b) { return days[a] < days[b]; });
    SubsetTally tally;
    std::size_t tallied = 0;
    for (std::size_t r = 0; r < rounds.size(); ++r) {
        const int position = rounds[r];
        const quint64 row1 = masks[std::size_t(position)];
        host.progress(int(r), int(rounds.size()), draws[std::size_t(position)].date());
        host.processEvents();
        if (host.stopRequested()) {
            result.stopped = true;
            return result;
        }
        // Every draw of the window before this one (the first round compares with none).
        const qint64 from = r == 0 ? days[std::size_t(position)] : windowStart;
        const qint64 until = days[std::size_t(position)];
        for (; tallied < byDay.size() && days[byDay[tallied]] < until; ++tallied)
            tally.add(masks[byDay[tallied]]);
        const std::array<long long, 7> shared = tally.sharedWith(row1);
        bool matched = false;
        for (int hits = std::max(input.threshold, 0); hits <= 6; ++hits)
            matched = matched || shared[std::size_t(hits)] > 0;
        if (r > 0 && !matched) {
            // No draw reaches the threshold, so none asks: the tally's counts are the round's.
            for (std::size_t hits = 0; hits <= 6; ++hits)
                result.earlier[hits] += int(shared[hits]);
        } else {
            // The first round (no earlier draw) and a round with a match, whose questions come in file order.
            for (std::size_t j = 0; j < draws.size(); ++j) {
                if (days[j] < from || days[j] >= until || days[j] == NoDay)
                    continue;
                const int hits = sharedNumbers(row1, masks[j]);
                ++result.earlier[std::size_t(hits)];
                if (hits >= input.threshold && !host.continueAfterMatch(draws[j].date())) {
                    result.stopped = true;
                    return result;
                }
                if ((j & 0xFFF) == 0) {
                    host.processEvents();
                    if (host.stopRequested()) {
                        result.stopped = true;
                        return result;
                    }
                }
            }
        }
        // The next three draws as the browser steps to them.
        std::array<int, 7>* histograms[] = {&result.next1, &result.next2, &result.next3};
        int from_position = position;
        for (std::array<int, 7>* histogram : histograms) {
            const int following = next(from_position);
            if (days[std::size_t(following)] <= days[std::size_t(from_position)])
                break;
            ++(*histogram)[std::size_t(sharedNumbers(row1, masks[std::size_t(following)]))];
            from_position = following;
        }
        ++result.draws;
        result.lastPosition = position;
    }
    host.progress(int(rounds.size()), int(rounds.size()), QDate());
    return result;
}

QStringList drawStudyReportLines(const DrawStudyResult& result, const MessageCatalogue& texts) {
    QStringList lines;
    const auto histogram = [&lines](const std::array<int, 7>& counts) {
        for (std::size_t hits = 0; hits <= 6; ++hits)
            lines << QStringLiteral("%1x    =>%2").arg(hits).arg(counts[hits]);
    };
    lines << texts.text(40);
    histogram(result.earlier);
    lines << QStringLiteral(" ") << texts.text(41);
    histogram(result.next1);
    lines << QStringLiteral(" ") << texts.text(42);
    histogram(result.next2);
    lines << QStringLiteral(" ") << texts.text(43);
    histogram(result.next3);
    return lines;
}

QByteArray richTextDocument(const QStringList& lines) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\r\n"
                     "\\pard\\f0\\fs20 ";
    // A character of the ANSI code page as \'hh, any other as \uN with "?" for readers without Unicode.
    const auto ansiByte = [](QChar c) -> std::optional<char> {
        QStringEncoder encoder("windows-1252");
        const QByteArray encoded = encoder.encode(QString(c));
        QStringDecoder decoder("windows-1252");
        if (encoded.size() != 1 || encoder.hasError() || QString(decoder.decode(encoded)) != QString(c))
            return std::nullopt;
        return encoded.at(0);
    };
    for (const QString& line : lines) {
        for (const QChar c : line) {
            const char16_t u = c.unicode();
            if (u == '\\' || u == '{' || u == '}') {
                rtf += '\\';
                rtf += char(u);
            } else if (u == '\t') {
                rtf += "\\tab ";
            } else if (u >= 0x20 && u < 0x80) {
                rtf += char(u);
            } else if (u < 0x20) {
                continue;
            } else if (const std::optional<char> byte = ansiByte(c)) {
                rtf += "\\'" + QByteArray(1, *byte).toHex();
            } else {
                rtf += "\\u" + QByteArray::number(qint16(u)) + '?';
            }
        }
        rtf += "\\par\r\n";
    }
    rtf += "}\r\n";
    return rtf;
}

QString parameterTestReportPath(const QString& home) {
    return home + QStringLiteral("Test.txt");
}

QString drawStudyReportPath(const QString& home) {
    return home + QStringLiteral("Test.rtf");
}

void writeParameterTestReport(const QString& home, const QStringList& lines) {
    TextFile::write(parameterTestReportPath(home), lines);
}

void writeDrawStudyReport(const QString& home, const QStringList& lines) {
    const QString path = drawStudyReportPath(home);
    const QByteArray document = richTextDocument(lines);
    SafeFile::replace(path, document);
}
