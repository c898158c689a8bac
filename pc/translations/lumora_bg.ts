<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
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
        <source>Entries with all but one of the words</source>
        <translation>Статии с всички думи без една</translation>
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
        <source>No words found for %1; showing results for %2</source>
        <translation>Няма намерени думи за %1; показани са резултатите за %2</translation>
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
        <source>No words found for %1; showing results for each word</source>
        <translation>Не са намерени думи за %1; показани са резултатите за всяка дума</translation>
    </message>
    <message>
        <source>In definitions</source>
        <translation>В определенията</translation>
    </message>
    <message>
        <source>No text is selected to look up</source>
        <translation>Няма избран текст за търсене</translation>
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
</context>
</TS>
