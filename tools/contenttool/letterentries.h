#pragma once

class ContentModel;

// An entry for each letter of the English alphabet in dictionary 1 (b: "буквата b") and of the
// Bulgarian one in dictionary 2 (б: "the letter б") that has none. Returns how many it wrote.
int addLetterEntries(ContentModel &model);
