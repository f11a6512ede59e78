#pragma once
// The grade of a cut, best first. Its value indexes the points table and the
// result screen's stars.
enum class CutResultList { PERFECT = 0, EXCELLENT = 1, GOOD = 2, BAD = 3 };
