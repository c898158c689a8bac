# Our own texts on the home and licence pages in Bulgarian: each English text, then its
# Bulgarian text, one list per page named in lumora_pages_bg (a page of the resources made by
# pc/assets/CMakeLists.txt). The licence itself stays word for word as Princeton University
# publishes it.
set(lumora_pages_bg main.html wordnet_lic.html english_lic.html english_bulgarian_lic.html
    bulgarian_english_lic.html bulgarian_lic.html thesaurus_lic.html)
set(lumora_pages_bg_main.html
    "English Dictionary" "Английски тълковен речник"
    "English / Bulgarian" "Англо-български"
    "Bulgarian / English" "Българо-английски"
    "Bulgarian Dictionary" "Български тълковен речник"
    "Bulgarian Thesaurus" "Български синонимен речник"
    "Contact us" "Връзка с нас"
)
set(lumora_pages_bg_wordnet_lic.html
    "Lumora English is based on Wordnet 3.0 with additional transcriptions."
    "Английският речник на Lumora се основава на WordNet 3.0 с добавени транскрипции."
    "WordNet 3.0 license" "Лиценз на WordNet 3.0"
)
set(lumora_pages_bg_english_lic.html
    "English Dictionary: sources and licences" "Английски тълковен речник: източници и лицензи"
)
set(lumora_pages_bg_english_bulgarian_lic.html
    "English / Bulgarian: sources and licences" "Англо-български речник: източници и лицензи"
)
set(lumora_pages_bg_bulgarian_english_lic.html
    "Bulgarian / English: sources and licences" "Българо-английски речник: източници и лицензи"
    "English translations" "Преводи на английски"
    "Learner's core" "Основен речник за изучаващи езика"
)
set(lumora_pages_bg_bulgarian_lic.html
    "Bulgarian Dictionary: sources and licences" "Български тълковен речник: източници и лицензи"
    "English equivalents" "Английски съответствия"
    "Learner's core" "Основен речник за изучаващи езика"
)
set(lumora_pages_bg_thesaurus_lic.html
    "Bulgarian Thesaurus: sources and licences" "Български синонимен речник: източници и лицензи"
)
