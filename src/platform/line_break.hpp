#pragma once
// The one rule that fits a name or a header line into a width, on windows
// and on pages alike: the text breaks into rows at its blanks (the blanks
// inside a row kept as written); a word wider than the width on its own
// takes a row of its own, cut inside it with the ellipsis, never past the
// width; a text cut short ends in the ellipsis after its last word that
// fits. The width's measure is the caller's (a window's font metrics, a
// page's surface), so each measures in its own units and encoding.
//
//   rows_in_width(text, width, measure, ellipsis, max_rows)
//   fit_to_width(text, width, measure, ellipsis)   one row: whole or cut
//   cut_to_width(text, width, measure, ellipsis)   one row, always cut
//
// S is a string of characters (std::string of Windows-1252 bytes, QString);
// `measure(s)` gives the width of s in the units of `width`.
#include <cstddef>
#include <vector>

namespace vt::platform {

namespace line_break_detail {

template <class S>
bool is(const S& s, std::size_t i, char16_t c) {
    return s[static_cast<decltype(s.size())>(i)] == typename S::value_type(c);
}

template <class S>
S part(const S& s, std::size_t from, std::size_t count) {
    return S(s.data() + from, static_cast<decltype(s.size())>(count));
}

template <class S>
std::size_t length(const S& s) {
    return static_cast<std::size_t>(s.size());
}

// The end of the word that starts at or after `i` (blanks before it skipped).
template <class S>
std::size_t word_end(const S& s, std::size_t i) {
    const std::size_t n = length(s);
    while (i < n && is(s, i, u' ')) ++i;
    while (i < n && !is(s, i, u' ')) ++i;
    return i;
}

// The first `end` characters without the blanks and commas they end in:
// what stands before an ellipsis.
template <class S>
S before_ellipsis(const S& s, std::size_t end) {
    while (end > 0 && (is(s, end - 1, u' ') || is(s, end - 1, u','))) --end;
    return part(s, 0, end);
}

} // namespace line_break_detail

// `text` ending in `ellipsis` within `width`: its words up to the last one
// that fits before the ellipsis (the blanks and commas before it dropped);
// when not even its first word does, that word cut inside it; the ellipsis
// alone when not one letter fits.
template <class S, class Measure>
S cut_to_width(const S& text, double width, const Measure& measure, const S& ellipsis) {
    namespace d = line_break_detail;
    const std::size_t n = d::length(text);
    S kept;
    for (std::size_t end = d::word_end(text, 0); end > 0; end = d::word_end(text, end)) {
        const S before = d::before_ellipsis(text, end);
        if (d::length(before) > 0 && measure(before + ellipsis) > width) break;
        if (d::length(before) > 0) kept = before;
        if (end >= n) break;
    }
    if (d::length(kept) > 0) return kept + ellipsis;
    // The first word alone is too wide: as many of its letters as fit.
    std::size_t first = 0;
    while (first < n && d::is(text, first, u' ')) ++first;
    for (std::size_t end = d::word_end(text, 0); end > first + 1; --end) {
        const S before = d::before_ellipsis(text, end - 1);
        if (d::length(before) > first && measure(before + ellipsis) <= width) return before + ellipsis;
    }
    return ellipsis;
}

// `text` whole when it fits `width`, else cut_to_width.
template <class S, class Measure>
S fit_to_width(const S& text, double width, const Measure& measure, const S& ellipsis) {
    return measure(text) <= width ? text : cut_to_width(text, width, measure, ellipsis);
}

// The rows `text` breaks into at its blanks, none wider than `width`; at
// most `max_rows` of them (0: as many as it takes), the last then the rest
// of the text read on as one and cut (cut_to_width).
template <class S, class Measure>
std::vector<S> rows_in_width(const S& text, double width, const Measure& measure, const S& ellipsis,
                             int max_rows = 0) {
    namespace d = line_break_detail;
    if (measure(text) <= width) return {text};
    const std::size_t n = d::length(text);
    std::vector<S> rows;
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < n) {
        // The furthest word end that keeps the row within the width.
        std::size_t best = start;
        for (std::size_t end = d::word_end(text, start); end > best; end = d::word_end(text, end)) {
            if (measure(d::part(text, start, end - start)) > width) break;
            best = end;
        }
        starts.push_back(start);
        if (best == start) {
            // One word wider than the width on its own.
            best = d::word_end(text, start);
            rows.push_back(cut_to_width(d::part(text, start, best - start), width, measure, ellipsis));
        } else {
            rows.push_back(d::part(text, start, best - start));
        }
        start = best;
        while (start < n && d::is(text, start, u' ')) ++start;
    }
    if (rows.empty()) return {S()};
    if (max_rows > 0 && rows.size() > std::size_t(max_rows)) {
        const std::size_t last = std::size_t(max_rows) - 1;
        rows.resize(last + 1);
        rows[last] = cut_to_width(d::part(text, starts[last], n - starts[last]), width, measure, ellipsis);
    }
    return rows;
}

} // namespace vt::platform
