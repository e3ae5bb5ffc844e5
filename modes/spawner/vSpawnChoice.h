#pragma once
// How a batch chooses a row of a list: by drop rate, each row as likely as its rate is large (rates 30
// and 70: the second row seven draws in ten), or in rotation through the list with a counter that the spawner keeps
// across batches. Either choice passes over the rows that `eligible` refuses (a pooled object still alive); null when
// no row is eligible.
#include <cstddef>
#include <vector>

#include "engine/math/Random.h"

namespace Quelvora {

// Draws in [0, the sum of the eligible rows' rates) and takes the row that the draw falls in; when every
// eligible rate is 0 (or below), the first eligible row.
template <class Row, class Eligible>
Row* PickByDropRate(std::vector<Row>& rows, Eligible&& eligible) {
    int total = 0;
    Row* first = nullptr;
    for (Row& row : rows) {
        if (!eligible(row)) continue;
        if (!first) first = &row;
        if (row.dropRate > 0) total += row.dropRate;
    }
    if (total <= 0) return first;
    int draw = engine::Random::Range(0, total);
    for (Row& row : rows) {
        if (!eligible(row) || row.dropRate <= 0) continue;
        if (draw < row.dropRate) return &row;
        draw -= row.dropRate;
    }
    return first;
}

template <class Row>
Row* PickByDropRate(std::vector<Row>& rows) {
    return PickByDropRate(rows, [](const Row&) { return true; });
}

// The row at `counter` (wrapped to 0 at the list's end), then the counter one on; an ineligible row is
// passed over, at most once round the list.
template <class Row, class Eligible>
Row* PickInRotation(std::vector<Row>& rows, int& counter, Eligible&& eligible) {
    for (std::size_t tried = 0; tried < rows.size(); ++tried) {
        if (counter < 0 || static_cast<std::size_t>(counter) >= rows.size()) counter = 0;
        Row& row = rows[static_cast<std::size_t>(counter)];
        ++counter;
        if (eligible(row)) return &row;
    }
    return nullptr;
}

}  // namespace Quelvora
