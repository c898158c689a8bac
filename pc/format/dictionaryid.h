#pragma once

// The five dictionaries of the content database. Values are stored in links.dictionary_id.
enum class DictionaryId : int {
    EnglishBulgarian = 1,
    BulgarianEnglish = 2,
    BulgarianDictionary = 3,
    BulgarianThesaurus = 4,
    EnglishDictionary = 5,
};
