/*
 * Holds the fixed table of split layouts and finds entries by code or by camera count.
 */
#include "wire/layouts.h"

namespace wire
{

const std::vector<SplitLayout>& splitLayouts()
{
    static const std::vector<SplitLayout> kLayouts = {
        {1, 1, 0, 1, 1, 1, {}},
        {2, 4, 0, 2, 2, 1, {}},
        {3, 6, 1, 3, 3, 2, {{0, 0}}},
        {4, 8, 1, 4, 4, 3, {{0, 0}}},
        {7, 13, 1, 4, 4, 2, {{1, 1}}},
        {8, 16, 0, 4, 4, 1, {}},
        {6, 10, 2, 4, 4, 2, {{0, 0}, {2, 0}}},
        {9, 20, 0, 5, 4, 1, {}},
        {13, 9, 0, 3, 3, 1, {}},
        {14, 13, 1, 4, 4, 2, {{0, 0}}},
        {15, 2, 0, 1, 1, 1, {}, true},
        {12, 6, 0, 3, 2, 1, {}},
    };
    return kLayouts;
}

const SplitLayout* splitLayout(int code)
{
    for (const SplitLayout& l : splitLayouts())
        if (l.code == code) return &l;
    return nullptr;
}

std::vector<SplitLayout> offeredLayouts(int cameras)
{
    std::vector<SplitLayout> out;
    for (const SplitLayout& l : splitLayouts()) {
        out.push_back(l);
        // Table order counts here, not size. Eleven cameras get codes 1, 2, 3, 4 and 7, stopping
        // at 13 cells; entries after code 9 are reached only with more than 20 cameras.
        if (l.cells >= cameras) break;
    }
    return out;
}

} // namespace wire
