<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>AboutLumora</name>
    <message>
        <source>WordNet 3.0, Princeton University (WordNet 3.0 licence); transcriptions from the CMU Pronouncing Dictionary (BSD-style licence), FreeDict English-Bulgarian (CC BY-SA 3.0) and eSpeak NG (GPL 3 or later)</source>
        <translation>WordNet 3.0, Принстънски университет (лиценз на WordNet 3.0); транскрипции от CMU Pronouncing Dictionary (лиценз от типа BSD), FreeDict English-Bulgarian (CC BY-SA 3.0) и eSpeak NG (GPL 3 или по-нов)</translation>
    </message>
    <message>
        <source>FreeDict English-Bulgarian, from Wiktionary (CC BY-SA 3.0); computer terms from the bgoffice Dictionary of Computer Terms (GNU FDL 1.2 or later)</source>
        <translation>FreeDict English-Bulgarian, по Уикиречник (CC BY-SA 3.0); компютърни термини от Речника на компютърните термини на bgoffice (GNU FDL 1.2 или по-нов)</translation>
    </message>
    <message>
        <source>FreeDict English-Bulgarian, inverted (CC BY-SA 3.0)</source>
        <translation>FreeDict English-Bulgarian, обърнат (CC BY-SA 3.0)</translation>
    </message>
    <message>
        <source>hunspell-bg, LibreOffice dictionaries (GNU GPL 2)</source>
        <translation>hunspell-bg, речниците на LibreOffice (GNU GPL 2)</translation>
    </message>
    <message>
        <source>mythes-bg, LibreOffice dictionaries (GNU GPL 2)</source>
        <translation>mythes-bg, речниците на LibreOffice (GNU GPL 2)</translation>
    </message>
    <message>
        <source>English and Bulgarian dictionary with instant search.</source>
        <translation>Английски и български речник с мигновено търсене.</translation>
    </message>
    <message>
        <source>Dictionaries and their sources</source>
        <translation>Речниците и техните източници</translation>
    </message>
    <message>
        <source>Each dictionary&apos;s name on the home page opens the full list of its sources, authors and licences.</source>
        <translation>Името на всеки речник на началната страница отваря пълния списък на източниците, авторите и лицензите му.</translation>
    </message>
    <message>
        <source>Lumora is free software under the GNU General Public License, version 2 or later.</source>
        <translation>Lumora е свободен софтуер под GNU General Public License, версия 2 или по-нова.</translation>
    </message>
</context>
<context>
    <name>Accent</name>
    <message>
        <source>Crimson</source>
        <translation>Ален</translation>
    </message>
    <message>
        <source>Tangerine</source>
        <translation>Мандаринов</translation>
    </message>
    <message>
        <source>Goldenrod</source>
        <translation>Златист</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Изумруден</translation>
    </message>
    <message>
        <source>Azure</source>
        <translation>Лазурен</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Аметистов</translation>
    </message>
</context>
<context>
    <name>ContentSchema</name>
    <message>
        <source>found version %1, needs %2</source>
        <translation>открита е версия %1, нужна е %2</translation>
    </message>
</context>
<context>
    <name>ContentStore</name>
    <message>
        <source>the file does not exist</source>
        <translation>файлът не съществува</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>това е папка, а не файл</translation>
    </message>
    <message>
        <source>it is not a regular file (a device, a pipe or a socket)</source>
        <translation>това не е обикновен файл (устройство, канал или сокет)</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <translation>файлът не може да бъде прочетен (%1)</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>файлът е празен</translation>
    </message>
    <message>
        <source>SQLite cannot open it (%1)</source>
        <translation>SQLite не може да го отвори (%1)</translation>
    </message>
    <message>
        <source>it is no content database of Lumora (%1)</source>
        <translation>това не е база данни със съдържанието на Lumora (%1)</translation>
    </message>
</context>
<context>
    <name>DefinitionRows</name>
    <message>
        <source>This database cannot search in the definitions</source>
        <translation>Тази база данни не може да търси в определенията</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %Ln entries</source>
        <translation>
            <numerusform>%1 от %Ln статия</numerusform>
            <numerusform>%1 от %Ln статии</numerusform>
        </translation>
    </message>
    <message>
        <source>Found 1 entry</source>
        <translation>Намерена е 1 статия</translation>
    </message>
    <message numerus="yes">
        <source>Found %Ln entries</source>
        <translation>
            <numerusform>Намерена е %Ln статия</numerusform>
            <numerusform>Намерени са %Ln статии</numerusform>
        </translation>
    </message>
    <message>
        <source>No index of the definitions</source>
        <translation>Няма указател на определенията</translation>
    </message>
    <message>
        <source>This database was built without one; install a newer content database to search in the meanings</source>
        <translation>Тази база данни е създадена без него; инсталирайте по-нова база данни, за да търсите в значенията</translation>
    </message>
    <message>
        <source>Search in definitions</source>
        <translation>Търсене в определенията</translation>
    </message>
    <message>
        <source>Find %1 in the meanings of all dictionaries (Ctrl+Return)</source>
        <translation>Търсене на %1 в значенията на всички речници (Ctrl+Return)</translation>
    </message>
    <message>
        <source>%1 of more than %2 entries</source>
        <translation>%1 от над %2 статии</translation>
    </message>
    <message>
        <source>Entries with some of the words</source>
        <translation>Статии с част от думите</translation>
    </message>
    <message>
        <source>Fewer than five entries hold every word you typed</source>
        <translation>По-малко от пет статии съдържат всички въведени думи</translation>
    </message>
</context>
<context>
    <name>DictBrowser</name>
    <message>
        <source>Copy</source>
        <translation>Копиране</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Say</source>
        <translation>Произнасяне</translation>
    </message>
    <message>
        <source>Copy with Stress Marks</source>
        <translation>Копиране с ударенията</translation>
    </message>
</context>
<context>
    <name>Dictionary</name>
    <message>
        <source>English / Bulgarian</source>
        <translation>Англо-български</translation>
    </message>
    <message>
        <source>Bulgarian / English</source>
        <translation>Българо-английски</translation>
    </message>
    <message>
        <source>Bulgarian Dictionary</source>
        <translation>Български тълковен речник</translation>
    </message>
    <message>
        <source>Bulgarian Thesaurus</source>
        <translation>Български синонимен речник</translation>
    </message>
    <message>
        <source>English Dictionary</source>
        <translation>Английски тълковен речник</translation>
    </message>
</context>
<context>
    <name>EditMenu</name>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Редактиране</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Изрязване</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копиране</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Поставяне</translation>
    </message>
    <message>
        <source>Focus &amp;Search</source>
        <translation>Към &amp;търсенето</translation>
    </message>
    <message>
        <source>&amp;Find in Page</source>
        <translation>&amp;Търсене в страницата</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>Find in Page</source>
        <translation>Търсене в страницата</translation>
    </message>
    <message>
        <source>Find in page</source>
        <translation>Търсене в страницата</translation>
    </message>
    <message>
        <source>Previous Match</source>
        <translation>Предишно съвпадение</translation>
    </message>
    <message>
        <source>Next Match</source>
        <translation>Следващо съвпадение</translation>
    </message>
    <message>
        <source>Close Find Bar</source>
        <translation>Затваряне на лентата за търсене</translation>
    </message>
    <message>
        <source>No match</source>
        <translation>Няма съвпадение</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 от %2</translation>
    </message>
</context>
<context>
    <name>HelpMenu</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Помощ</translation>
    </message>
    <message>
        <source>&amp;Keyboard Shortcuts</source>
        <translation>&amp;Клавишни комбинации</translation>
    </message>
    <message>
        <source>&amp;About Lumora</source>
        <translation>&amp;За Lumora</translation>
    </message>
    <message>
        <source>About Lumora</source>
        <translation>За Lumora</translation>
    </message>
</context>
<context>
    <name>LookupPopup</name>
    <message>
        <source>Lumora Look-up</source>
        <translation>Справка в Lumora</translation>
    </message>
    <message>
        <source>Search Lumora</source>
        <translation>Търсене в Lumora</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Open in Lumora</source>
        <translation>Отвори в Lumora</translation>
    </message>
    <message>
        <source>Show the word in the main window (Return)</source>
        <translation>Показва думата в главния прозорец (Enter)</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Lumora for PC v%1</source>
        <translation>Lumora за PC v%1</translation>
    </message>
    <message>
        <source>Search Lumora</source>
        <translation>Търсене в Lumora</translation>
    </message>
    <message>
        <source>Search All</source>
        <translation>Всички речници</translation>
    </message>
    <message>
        <source>English only</source>
        <translation>Само английски</translation>
    </message>
    <message>
        <source>Bulgarian related</source>
        <translation>Български речници</translation>
    </message>
    <message>
        <source>Lumora for PC</source>
        <translation>Lumora за PC</translation>
    </message>
    <message>
        <source>Go Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Go Back (Alt + Left)</source>
        <translation>Назад (Alt + стрелка наляво)</translation>
    </message>
    <message>
        <source>Alt+Left</source>
        <extracomment>A key sequence: keep the key names in English, they are parsed as written.</extracomment>
        <translation>Alt+Left</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message>
        <source>Search mode</source>
        <translation>Речници за търсене</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>In definitions</source>
        <translation>В определенията</translation>
    </message>
    <message>
        <source>No text is selected to look up</source>
        <translation>Няма избран текст за търсене</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Show the headword&apos;s entry %1 of its dictionaries</source>
        <translation>Показване на статия %1 на заглавната дума в речниците ѝ</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Увеличаване</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Намаляване</translation>
    </message>
    <message>
        <source>Normal Size</source>
        <translation>Нормален размер</translation>
    </message>
    <message>
        <source>Say the Headword or the Selection</source>
        <translation>Изговаряне на заглавната дума или на избраното</translation>
    </message>
    <message>
        <source>The dictionary file is damaged</source>
        <translation>Файлът на речника е повреден</translation>
    </message>
    <message>
        <source>Go Forward</source>
        <translation>Напред</translation>
    </message>
    <message>
        <source>Search in Definitions</source>
        <translation>Търсене в определенията</translation>
    </message>
    <message>
        <source>All Dictionaries on One &amp;Page</source>
        <translation>Всички речници на една &amp;страница</translation>
    </message>
    <message>
        <source>The program that holds the selection does not answer; nothing was looked up</source>
        <translation>Програмата, която държи избрания текст, не отговаря; нищо не е потърсено</translation>
    </message>
    <message>
        <source>Your settings cannot be saved: %1 cannot be written</source>
        <translation>Настройките не могат да бъдат запазени: във %1 не може да се записва</translation>
    </message>
</context>
<context>
    <name>NoResultsPage</name>
    <message>
        <source>1 word in other dictionaries</source>
        <translation>1 дума в другите речници</translation>
    </message>
    <message numerus="yes">
        <source>%n words in other dictionaries</source>
        <translation>
            <numerusform>%n дума в другите речници</numerusform>
            <numerusform>%n думи в другите речници</numerusform>
        </translation>
    </message>
    <message>
        <source>the same keys on the other keyboard layouts</source>
        <translation>същите клавиши на другите клавиатурни подредби</translation>
    </message>
    <message>
        <source>Bulgarian written in Latin letters</source>
        <translation>български, написан на латиница</translation>
    </message>
    <message>
        <source>words spelt a letter or two differently</source>
        <translation>думи, написани с една-две букви различно</translation>
    </message>
    <message>
        <source>each word on its own</source>
        <translation>всяка дума поотделно</translation>
    </message>
    <message>
        <source>No words found for “%1”</source>
        <translation>Не са намерени думи за „%1“</translation>
    </message>
    <message>
        <source>Check the spelling, or type fewer letters.</source>
        <translation>Проверете правописа или въведете по-малко букви.</translation>
    </message>
    <message>
        <source>Also tried: %1.</source>
        <translation>Опитано беше още: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Search the headwords of all dictionaries</source>
        <translation>Търсене в заглавните думи на всички речници</translation>
    </message>
</context>
<context>
    <name>NotebookControl</name>
    <message>
        <source>Save Word</source>
        <translation>Запази думата</translation>
    </message>
    <message>
        <source>&amp;Notebook</source>
        <translation>&amp;Тетрадка</translation>
    </message>
    <message>
        <source>Saved &amp;Words</source>
        <translation>Запазени &amp;думи</translation>
    </message>
    <message>
        <source>&amp;History</source>
        <translation>&amp;История</translation>
    </message>
    <message>
        <source>&amp;Review Saved Words</source>
        <translation>&amp;Преговор на запазените думи</translation>
    </message>
    <message>
        <source>&amp;Keep History</source>
        <translation>Пази и&amp;сторията</translation>
    </message>
    <message>
        <source>The notebook was damaged: it was set aside as %1, and a new one begins</source>
        <translation>Тетрадката беше повредена: тя е оставена настрана като %1 и започва нова</translation>
    </message>
    <message>
        <source>The notebook %1 is from a newer Lumora: it is left as it is, and words are neither saved nor kept in the history</source>
        <translation>Тетрадката %1 е от по-нова Lumora: оставена е непроменена, а думите нито се запазват, нито остават в историята</translation>
    </message>
    <message>
        <source>The notebook %1 cannot be opened: words are neither saved nor kept in the history</source>
        <translation>Тетрадката %1 не може да бъде отворена: думите нито се запазват, нито остават в историята</translation>
    </message>
    <message>
        <source>Saved: remove from the notebook (%1)</source>
        <translation>Запазена: премахни я от тетрадката (%1)</translation>
    </message>
    <message>
        <source>Save the word to the notebook (%1)</source>
        <translation>Запази думата в тетрадката (%1)</translation>
    </message>
    <message>
        <source>The history could not be written</source>
        <translation>Историята не можа да бъде записана</translation>
    </message>
    <message>
        <source>The notebook could not be written: “%1” is not saved</source>
        <translation>Тетрадката не можа да бъде записана: „%1“ не е запазена</translation>
    </message>
    <message>
        <source>“%1” is saved in the notebook</source>
        <translation>„%1“ е запазена в тетрадката</translation>
    </message>
    <message>
        <source>The notebook could not be written: “%1” is still saved</source>
        <translation>Тетрадката не можа да бъде записана: „%1“ остава запазена</translation>
    </message>
    <message>
        <source>“%1” is removed from the notebook</source>
        <translation>„%1“ е премахната от тетрадката</translation>
    </message>
    <message>
        <source>The history is cleared</source>
        <translation>Историята е изчистена</translation>
    </message>
    <message>
        <source>The notebook could not be written: the answer for “%1” is not kept</source>
        <translation>Тетрадката не можа да бъде записана: отговорът за „%1“ не е запазен</translation>
    </message>
    <message>
        <source>%1 could not be written</source>
        <translation>%1 не можа да бъде записан</translation>
    </message>
    <message>
        <source>Export to Anki</source>
        <translation>Експорт за Anki</translation>
    </message>
    <message>
        <source>Export as Text</source>
        <translation>Експорт като текст</translation>
    </message>
    <message>
        <source>Anki deck (*.apkg)</source>
        <translation>Тесте на Anki (*.apkg)</translation>
    </message>
    <message>
        <source>Tab-separated text (*.tsv *.txt)</source>
        <translation>Текст, разделен с табулации (*.tsv *.txt)</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Remove from the Notebook</source>
        <translation>&amp;Премахни от тетрадката</translation>
    </message>
    <message>
        <source>&amp;Save to the Notebook</source>
        <translation>&amp;Запази в тетрадката</translation>
    </message>
    <message>
        <source>Words written to %1: %2</source>
        <translation>Думи, записани в %1: %2</translation>
    </message>
</context>
<context>
    <name>NotebookListDialog</name>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Отвори</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Премахни</translation>
    </message>
    <message>
        <source>Export to &amp;Anki…</source>
        <translation>Експорт за &amp;Anki…</translation>
    </message>
    <message>
        <source>Export the Day to &amp;Anki…</source>
        <translation>Експорт на деня за &amp;Anki…</translation>
    </message>
    <message>
        <source>Export as &amp;Text…</source>
        <translation>Експорт като &amp;текст…</translation>
    </message>
    <message>
        <source>Export the Day as &amp;Text…</source>
        <translation>Експорт на деня като &amp;текст…</translation>
    </message>
    <message>
        <source>Saved Words</source>
        <translation>Запазени думи</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Филтър</translation>
    </message>
    <message>
        <source>&amp;Clear All…</source>
        <translation>&amp;Изчисти всичко…</translation>
    </message>
    <message>
        <source>Nothing matches the filter</source>
        <translation>Нищо не отговаря на филтъра</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>Изчистване на историята</translation>
    </message>
    <message>
        <source>Remove every page from the history?</source>
        <translation>Да бъдат ли премахнати всички страници от историята?</translation>
    </message>
    <message>
        <source>Lumora saved words</source>
        <translation>Запазени думи от Lumora</translation>
    </message>
    <message>
        <source>Lumora history of %1</source>
        <translation>История на Lumora от %1</translation>
    </message>
    <message>
        <source>Saved words: %1</source>
        <translation>Запазени думи: %1</translation>
    </message>
    <message>
        <source>Pages opened: %1</source>
        <translation>Отворени страници: %1</translation>
    </message>
</context>
<context>
    <name>PageNavigator</name>
    <message>
        <source>No web browser or mail program could open %1</source>
        <translation>Няма уеб браузър или програма за поща, която да отвори %1</translation>
    </message>
</context>
<context>
    <name>PopupLookup</name>
    <message>
        <source>&amp;Look Up Selected Text</source>
        <translation>&amp;Справка за избрания текст</translation>
    </message>
    <message>
        <source>Only While &amp;Ctrl Is Held</source>
        <translation>Само докато е натиснат &amp;Ctrl</translation>
    </message>
    <message>
        <source>This desktop gives the selection only to the focused program; bind lumora-lookup --popup to a key instead</source>
        <translation>Тази работна среда дава избрания текст само на програмата на фокус; вместо това свържете lumora-lookup --popup с клавиш</translation>
    </message>
    <message>
        <source>&amp;Show Lumora</source>
        <translation>&amp;Покажи Lumora</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Изход</translation>
    </message>
    <message>
        <source>Lumora looks up the text you select</source>
        <translation>Lumora търси текста, който изберете</translation>
    </message>
    <message>
        <source>Lumora does not watch the selection</source>
        <translation>Lumora не следи избрания текст</translation>
    </message>
</context>
<context>
    <name>ResultList</name>
    <message>
        <source>Search results</source>
        <translation>Резултати от търсенето</translation>
    </message>
    <message>
        <source>Showing results for %1</source>
        <translation>Резултати за %1</translation>
    </message>
    <message>
        <source>No words found for %1</source>
        <translation>Няма намерени думи за %1</translation>
    </message>
    <message>
        <source>Did you mean %1?</source>
        <translation>Може би търсите %1?</translation>
    </message>
    <message>
        <source>Search for %1 instead</source>
        <translation>Търсене на %1 вместо това</translation>
    </message>
    <message>
        <source>Search for %1</source>
        <translation>Търсене на %1</translation>
    </message>
    <message>
        <source>Results for each word</source>
        <translation>Резултати за всяка дума</translation>
    </message>
    <message>
        <source>No words found for %1 as a whole</source>
        <translation>Не са намерени думи за %1 като цяло</translation>
    </message>
</context>
<context>
    <name>ReviewDialog</name>
    <message>
        <source>Show the Page (Space)</source>
        <translation>Покажи страницата (интервал)</translation>
    </message>
    <message>
        <source>Review Saved Words</source>
        <translation>Преговор на запазените думи</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Отново</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Трудно</translation>
    </message>
    <message>
        <source>Good</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Лесно</translation>
    </message>
    <message>
        <source>Due: %1 · reviewed: %2</source>
        <translation>За преговор: %1 · преговорени: %2</translation>
    </message>
    <message>
        <source>All done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Няма нищо за преговор</translation>
    </message>
    <message>
        <source>No more saved words are due today.</source>
        <translation>Днес няма повече запазени думи за преговор.</translation>
    </message>
    <message>
        <source>No saved word is due today. Save words with Ctrl+D and they come up here.</source>
        <translation>Днес няма запазена дума за преговор. Запазвайте думи с Ctrl+D и те ще се появят тук.</translation>
    </message>
    <message>
        <source>Do you know it? Space shows its page.</source>
        <translation>Знаете ли я? Интервалът показва страницата ѝ.</translation>
    </message>
    <message>
        <source>%1 %2 · %3</source>
        <translation>%1 %2 · %3</translation>
    </message>
    <message>
        <source>How well did you know it? 1 Again, 2 Hard, 3 Good, 4 Easy.</source>
        <translation>Колко добре я знаехте? 1 Отново, 2 Трудно, 3 Добре, 4 Лесно.</translation>
    </message>
    <message>
        <source>%1 y</source>
        <extracomment>Short for years, months and days, after a number.</extracomment>
        <translation>%1 г.</translation>
    </message>
    <message>
        <source>%1 mo</source>
        <translation>%1 мес.</translation>
    </message>
    <message>
        <source>%1 d</source>
        <translation>%1 дн.</translation>
    </message>
</context>
<context>
    <name>SearchOutcome</name>
    <message>
        <source>No words found for %1; showing results for %2</source>
        <translation>Няма намерени думи за %1; показани са резултатите за %2</translation>
    </message>
    <message>
        <source>No words found for %1; showing results for each word</source>
        <translation>Не са намерени думи за %1; показани са резултатите за всяка дума</translation>
    </message>
    <message>
        <source>No words found for %1; did you mean %2?</source>
        <translation>Няма намерени думи за %1; може би търсите %2?</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>Found 1 word</source>
        <translation>Намерена е 1 дума</translation>
    </message>
    <message numerus="yes">
        <source>Found %n words</source>
        <translation>
            <numerusform>Намерена е %n дума</numerusform>
            <numerusform>Намерени са %n думи</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShortcutsDialog</name>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Клавишни комбинации</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>SpeechControl</name>
    <message>
        <source>Speech is not available</source>
        <translation>Произнасянето не е достъпно</translation>
    </message>
    <message>
        <source>No sound output is available</source>
        <translation>Няма достъпен звуков изход</translation>
    </message>
    <message>
        <source>The text could not be turned into speech</source>
        <translation>Текстът не може да бъде превърнат в реч</translation>
    </message>
    <message>
        <source>The sound output failed</source>
        <translation>Звуковият изход отказа</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>Database initialization failed!
Application will now quit.</source>
        <translation>Базата данни не може да бъде отворена!
Приложението ще бъде затворено.</translation>
    </message>
    <message>
        <source>No content database was named: %1</source>
        <translation>Не е посочена база данни със съдържание: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>WindowAppearance</name>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Изглед</translation>
    </message>
    <message>
        <source>&amp;Theme</source>
        <translation>&amp;Тема</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;Системна</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>С&amp;ветла</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Тъмна</translation>
    </message>
    <message>
        <source>&amp;Accent</source>
        <translation>&amp;Акцентен цвят</translation>
    </message>
</context>
<context>
    <name>WordPage</name>
    <message>
        <source>%1 (Ctrl+%2)</source>
        <translation>%1 (Ctrl+%2)</translation>
    </message>
    <message>
        <source>Say the word aloud (%1)</source>
        <translation>Произнасяне на думата (%1)</translation>
    </message>
    <message>
        <source>(approximate, made by rule)</source>
        <translation>(приблизително, по правила)</translation>
    </message>
    <message>
        <source>This entry is too long to show whole (%1 KB): its first %2 KB are shown.</source>
        <translation>Тази статия е твърде дълга, за да се покаже цялата (%1 KB): показани са първите %2 KB.</translation>
    </message>
</context>
</TS>
