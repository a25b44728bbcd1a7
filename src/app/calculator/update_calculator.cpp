#include "app/calculator/calculator.h"

#include <type_traits>

namespace app {
namespace {

template <class M>
requires SetsAFieldOf<CalculatorState, M>
void apply(CalculatorState& state, const M& m, const CalculatorOutside&) { update(state, m); }

void apply(CalculatorState& state, const msg::CalculatorLtStageChanged& m, const CalculatorOutside&) {
    state.lactate.set_stage_text(m.row, m.column, m.text);
}

void apply(CalculatorState& state, const msg::CalculatorLtStageAdded&, const CalculatorOutside&) {
    state.lactate.stages.emplace_back();
}

void apply(CalculatorState& state, const msg::CalculatorLtResultChanged& m, const CalculatorOutside&) {
    state.lactate.set_result_text(m.row, m.column, m.text);
}

void apply(CalculatorState& state, const msg::CalculatorLtResultAdded&, const CalculatorOutside&) {
    state.lactate.results.emplace_back();
}

void apply(CalculatorState& state, const msg::CalculatorLtUseProfileBests&, const CalculatorOutside& outside) {
    if (outside.user) state.lactate.fill_results_from_profile(*outside.user);
}

}  // namespace

void update(CalculatorState& state, const CalculatorMessage& message, const CalculatorOutside& outside) {
    message.visit([&](const auto& m) {
        using M = std::decay_t<decltype(m)>;
        apply(state, m, outside);
        // A tab's results follow its inputs: worked out here, once per
        // message, and only for the tab the message belongs to.
        if constexpr (contains<PercentageMessages, M>)
            state.percentage.recompute_result();
        else if constexpr (contains<RaceTimeMessages, M>)
            state.race_times.recompute(outside.model.to_read());
        else if constexpr (contains<LactateMessages, M>)
            state.lactate.recompute();
    });
}

}  // namespace app
