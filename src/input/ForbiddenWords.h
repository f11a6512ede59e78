#pragma once
// The words a player's text must not contain, removed wherever they occur
// (exact, case-sensitive matches):
//
//   std::string clean = forbidden_words::RemoveAll(name, forbidden_words::NameFieldList());
//
// TextCheckList has 142 entries: a line feed, a tab and a space, then 139
// words (128 in Japanese script, 8 in Latin letters, 3 mixed), each 1 to 9
// characters. NameFieldList is the same list with 2 more Japanese words of 3
// characters. Entries are UTF-8 and none contains another.
#include <string>
#include <vector>

namespace forbidden_words {

const std::vector<std::string>& TextCheckList();
const std::vector<std::string>& NameFieldList();

// The text with every entry removed, entry by entry in order, repeated until
// nothing is left to remove (so a word hidden inside another does not survive).
std::string RemoveAll(std::string text, const std::vector<std::string>& words);

}  // namespace forbidden_words
