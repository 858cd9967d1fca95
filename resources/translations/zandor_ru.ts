<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>main</name>
    <message>
        <source>Zandor edits the bot roster of the game UT.</source>
        <translation>Zandor редактирует список ботов игры UT.</translation>
    </message>
    <message>
        <source>FILE</source>
        <translation>ФАЙЛ</translation>
    </message>
    <message>
        <source>A User.ini or bot preselection (.kbo) to open.</source>
        <translation>Открываемый User.ini или набор ботов (.kbo).</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <translation>[ФАЙЛ]</translation>
    </message>
    <message>
        <source>Only one FILE can be opened at a time.</source>
        <translation>За раз можно открыть только один ФАЙЛ.</translation>
    </message>
</context>
<context>
    <name>zandor::BotPanel</name>
    <message>
        <source>&amp;Jumpy Bot</source>
        <translation>Прыг&amp;учий</translation>
    </message>
    <message>
        <source>F&amp;ace</source>
        <translation>Ли&amp;цо</translation>
    </message>
    <message>
        <source>&amp;Name</source>
        <translation>Им&amp;я</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>К&amp;оманда</translation>
    </message>
    <message>
        <source>C&amp;lass</source>
        <translation>К&amp;ласс</translation>
    </message>
    <message>
        <source>&amp;Skin</source>
        <translation>С&amp;кин</translation>
    </message>
    <message>
        <source>V&amp;oice</source>
        <translation>&amp;Голос</translation>
    </message>
    <message>
        <source>Fav&amp;Weapon</source>
        <translation>О&amp;ружие</translation>
    </message>
    <message>
        <source>Favourite weapon</source>
        <translation>Любимое оружие</translation>
    </message>
    <message>
        <source>S&amp;kills</source>
        <translation>Нав&amp;ык</translation>
    </message>
    <message>
        <source>Accurac&amp;y</source>
        <translation>&amp;Меткость</translation>
    </message>
    <message>
        <source>Ale&amp;rtness</source>
        <translation>Б&amp;дительность</translation>
    </message>
    <message>
        <source>&amp;Camping</source>
        <translation>К&amp;емперство</translation>
    </message>
    <message>
        <source>Strafin&amp;g</source>
        <translation>Стре&amp;йф</translation>
    </message>
    <message>
        <source>Co&amp;mbatStyle</source>
        <translation>Стил&amp;ь</translation>
    </message>
    <message>
        <source>Combat style</source>
        <translation>Стиль боя</translation>
    </message>
    <message>
        <source>Bot</source>
        <translation>Бот</translation>
    </message>
    <message>
        <source>Acce&amp;pt changes</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>Store the edits into the bot (%1, or Enter in a text box)</source>
        <translation>Записать правки в бота (%1 или Enter в текстовом поле)</translation>
    </message>
    <message>
        <source>Reset th&amp;is bot</source>
        <translation>Сброси&amp;ть</translation>
    </message>
    <message>
        <source>Show the bot as it is stored, dropping the edits (%1)</source>
        <translation>Показать бота таким, каким он сохранён, отбросив правки (%1)</translation>
    </message>
    <message>
        <source>No portrait</source>
        <translation>Нет портрета</translation>
    </message>
    <message>
        <source>Portrait of %1</source>
        <translation>Портрет: %1</translation>
    </message>
    <message>
        <source>plays as %1</source>
        <translation>играет как %1</translation>
    </message>
    <message>
        <source>The roster&apos;s difficulty (%1) plus the bot&apos;s skills</source>
        <translation>Сложность списка (%1) плюс навык бота</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красные</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синие</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Зелёные</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Золотые</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без команды</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Aggressive</source>
        <translation>Агрессивный</translation>
    </message>
    <message>
        <source>Berserk</source>
        <translation>Берсерк</translation>
    </message>
    <message>
        <source>Cautious</source>
        <translation>Осторожный</translation>
    </message>
    <message>
        <source>Avoidant</source>
        <translation>Уклоняющийся</translation>
    </message>
</context>
<context>
    <name>zandor::DealDialog</name>
    <message>
        <source>Deal from library — %1</source>
        <translation>Раздать из библиотеки — %1</translation>
    </message>
    <message>
        <source>Slots to fill</source>
        <translation>Какие слоты заполнить</translation>
    </message>
    <message>
        <source>&amp;All 32 slots</source>
        <translation>Все 32 &amp;слота</translation>
    </message>
    <message>
        <source>The &amp;selected slot (%1)</source>
        <translation>&amp;Выбранный слот (%1)</translation>
    </message>
    <message>
        <source>The &amp;selected slot</source>
        <translation>&amp;Выбранный слот</translation>
    </message>
    <message>
        <source>&amp;These slots:</source>
        <translation>&amp;Эти слоты:</translation>
    </message>
    <message>
        <source>Slots to fill, such as 0-7,12</source>
        <translation>Слоты для заполнения, например 0-7,12</translation>
    </message>
    <message>
        <source>Slots 0 to 31: single ones and ranges, such as 0-7,12</source>
        <translation>Слоты от 0 до 31: отдельные и диапазоны, например 0-7,12</translation>
    </message>
    <message>
        <source>Only the bots the library&apos;s &amp;filter shows</source>
        <translation>&amp;Только боты, которые показывает фильтр библиотеки</translation>
    </message>
    <message>
        <source>Only the %1 bots the library&apos;s &amp;filter shows (&quot;%2&quot;)</source>
        <translation>&amp;Только %1 ботов, которые показывает фильтр библиотеки («%2»)</translation>
    </message>
    <message>
        <source>Bots in the library: %1. No name comes twice in the roster.</source>
        <translation>Ботов в библиотеке: %1. Ни одно имя не попадёт в список дважды.</translation>
    </message>
    <message>
        <source>S&amp;eed:</source>
        <translation>&amp;Зерно:</translation>
    </message>
    <message>
        <source>The same seed deals the same bots from the same library</source>
        <translation>Одно и то же зерно раздаёт одних и тех же ботов из одной и той же библиотеки</translation>
    </message>
    <message>
        <source>&amp;New seed</source>
        <translation>&amp;Новое зерно</translation>
    </message>
    <message>
        <source>&amp;Deal</source>
        <translation>&amp;Раздать</translation>
    </message>
    <message>
        <source>The slots are no list of slots 0 to 31 such as 0-7,12.</source>
        <translation>Слоты — не список слотов от 0 до 31 вида 0-7,12.</translation>
    </message>
    <message>
        <source>The seed is no whole number from 0 to 18446744073709551615.</source>
        <translation>Зерно — не целое число от 0 до 18446744073709551615.</translation>
    </message>
</context>
<context>
    <name>zandor::EarlierRostersDialog</name>
    <message>
        <source>Earlier rosters of %1</source>
        <translation>Прежние списки %1</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Что изменилось</translation>
    </message>
    <message>
        <source>Who wrote it</source>
        <translation>Кто записал</translation>
    </message>
    <message>
        <source>the oldest kept</source>
        <translation>самый старый из сохранённых</translation>
    </message>
    <message>
        <source>Slot</source>
        <translation>Слот</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>In this roster</source>
        <translation>В этом списке</translation>
    </message>
    <message>
        <source>Differs</source>
        <translation>Отличается</translation>
    </message>
    <message>
        <source>Restore &amp;all bots and settings</source>
        <translation>&amp;Восстановить всех ботов и настройки</translation>
    </message>
    <message>
        <source>Restore the &amp;selected bots</source>
        <translation>В&amp;осстановить выбранных ботов</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Restore points:</source>
        <translation>&amp;Точки восстановления:</translation>
    </message>
    <message>
        <source>&amp;Bots:</source>
        <translation>&amp;Боты:</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>отличается</translation>
    </message>
    <message>
        <source>The roster&apos;s settings are the same as now.</source>
        <translation>Настройки списка такие же, как сейчас.</translation>
    </message>
    <message>
        <source>Settings that differ from now: %1</source>
        <translation>Настройки, отличающиеся от текущих: %1</translation>
    </message>
</context>
<context>
    <name>zandor::GameFolders</name>
    <message>
        <source>community patch</source>
        <translation>патч сообщества</translation>
    </message>
    <message>
        <source>old Linux port</source>
        <translation>старый порт для Linux</translation>
    </message>
    <message>
        <source>Windows game under Wine</source>
        <translation>Windows-версия под Wine</translation>
    </message>
    <message>
        <source>Steam</source>
        <translation>Steam</translation>
    </message>
    <message>
        <source>installed game</source>
        <translation>установленная игра</translation>
    </message>
    <message>
        <source>default install</source>
        <translation>установка по умолчанию</translation>
    </message>
    <message>
        <source>GOG</source>
        <translation>GOG</translation>
    </message>
    <message>
        <source>32-bit</source>
        <translation>32 бита</translation>
    </message>
    <message>
        <source>64-bit</source>
        <translation>64 бита</translation>
    </message>
    <message>
        <source>ARM</source>
        <translation>ARM</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>an install and its build: Steam, 64-bit</comment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>zandor::HistoryTexts</name>
    <message>
        <source>Zandor&apos;s save</source>
        <translation>Сохранение Zandor</translation>
    </message>
    <message>
        <source>changed elsewhere</source>
        <translation>изменено извне</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Подстройка навыка</translation>
    </message>
    <message>
        <source>Random order</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>no change</source>
        <translation>без изменений</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>,</translation>
    </message>
    <message>
        <source>; </source>
        <translation>;</translation>
    </message>
    <message>
        <source>The bots in %1 changed since Zandor saved them on %2 — the game writes its own roster when it quits.</source>
        <translation>Боты в %1 изменились с тех пор, как Zandor сохранил их %2 — игра при выходе записывает свой собственный список.</translation>
    </message>
    <message>
        <source>%1: %2, saved as %3</source>
        <translation>%1: %2, сохранено как %3</translation>
    </message>
    <message>
        <source>%1 changed</source>
        <translation>%1 изменено</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryModel</name>
    <message>
        <source>%1, slot %2 of %3</source>
        <translation>%1, слот %2 из %3</translation>
    </message>
    <message>
        <source>(does not load)</source>
        <translation>(не загружается)</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Класс</translation>
    </message>
    <message>
        <source>Skin</source>
        <translation>Скин</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
</context>
<context>
    <name>zandor::LibraryPanel</name>
    <message>
        <source>Add a folder to the library</source>
        <translation>Добавить папку в библиотеку</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Библиотека</translation>
    </message>
    <message>
        <source>Filter: name, face, class, skin, voice, weapon, file</source>
        <translation>Фильтр: имя, лицо, класс, скин, голос, оружие, файл</translation>
    </message>
    <message>
        <source>Filter the library</source>
        <translation>Фильтр библиотеки</translation>
    </message>
    <message>
        <source>Shows the bots whose name, face, class, skin, voice, weapon or file holds the text (Ctrl+F)</source>
        <translation>Показывает ботов, у которых имя, лицо, класс, скин, голос, оружие или файл содержит текст (Ctrl+F)</translation>
    </message>
    <message>
        <source>Library bots</source>
        <translation>Боты библиотеки</translation>
    </message>
    <message>
        <source>Enter or a double-click puts the bot into the selected slot; or drag it onto a slot of the list</source>
        <translation>Enter или двойной щелчок ставит бота в выбранный слот; или перетащите его на слот списка</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Добавить папку…</translation>
    </message>
    <message>
        <source>Open the library&apos;s own folder</source>
        <translation>Открыть собственную папку библиотеки</translation>
    </message>
    <message>
        <source>Read again</source>
        <translation>Перечитать</translation>
    </message>
    <message>
        <source>Remove %1</source>
        <translation>Убрать %1</translation>
    </message>
    <message>
        <source>Reading the library…</source>
        <translation>Чтение библиотеки…</translation>
    </message>
    <message>
        <source>Bots: %1</source>
        <translation>Ботов: %1</translation>
    </message>
    <message>
        <source>Bots shown: %1 of %2</source>
        <translation>Показано ботов: %1 из %2</translation>
    </message>
    <message>
        <source> · Files: %1</source>
        <translation>· Файлов: %1</translation>
    </message>
    <message>
        <source> · Not loading: %1 (listed below the bots)</source>
        <translation>· Не загружаются: %1 (перечислены под ботами)</translation>
    </message>
    <message>
        <source>No bot files yet. Put .kbo files into %1, or add a folder.</source>
        <translation>Файлов ботов пока нет. Положите файлы .kbo в %1 или добавьте папку.</translation>
    </message>
</context>
<context>
    <name>zandor::MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Bots</source>
        <translation>&amp;Боты</translation>
    </message>
    <message>
        <source>&amp;Import ini, import bots</source>
        <translation>&amp;Импорт ini, импорт ботов</translation>
    </message>
    <message>
        <source>&amp;Export user.ini</source>
        <translation>&amp;Экспорт user.ini</translation>
    </message>
    <message>
        <source>&amp;Open bot preselection</source>
        <translation>&amp;Открыть набор ботов</translation>
    </message>
    <message>
        <source>&amp;Write bot preselection</source>
        <translation>&amp;Записать набор ботов</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Недавние файлы</translation>
    </message>
    <message>
        <source>Open User.ini</source>
        <translation>Открыть User.ini</translation>
    </message>
    <message>
        <source>Save User.ini</source>
        <translation>Сохранить User.ini</translation>
    </message>
    <message>
        <source>Open bot preselection</source>
        <translation>Открыть набор ботов</translation>
    </message>
    <message>
        <source>Write bot preselection</source>
        <translation>Записать набор ботов</translation>
    </message>
    <message>
        <source>Alpha Version!!! Use at your very own risk!!!</source>
        <translation>Альфа-версия!!! Используйте на свой страх и риск!!!</translation>
    </message>
    <message>
        <source>Bots</source>
        <translation>Боты</translation>
    </message>
    <message>
        <source>The game reads %1 otherwise than it looks; Zandor shows what the game plays.</source>
        <translation>Игра читает %1 не так, как он выглядит; Zandor показывает то, во что играет игра.</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more.</source>
        <translation>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
            <numerusform>… и ещё %n.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>a file and the install it belongs to</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>No file yet</source>
        <translation>Файлов пока нет</translation>
    </message>
    <message>
        <source>No file</source>
        <translation>Нет файла</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Пра&amp;вка</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>О&amp;тменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>П&amp;овторить</translation>
    </message>
    <message>
        <source>&amp;Copy bot</source>
        <translation>&amp;Копировать бота</translation>
    </message>
    <message>
        <source>&amp;Paste bot</source>
        <translation>&amp;Вставить бота</translation>
    </message>
    <message>
        <source>&amp;Move bot up</source>
        <translation>&amp;Переместить бота вверх</translation>
    </message>
    <message>
        <source>Move bot &amp;down</source>
        <translation>Переместить &amp;бота вниз</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>&amp;About Zandor</source>
        <translation>&amp;О программе Zandor</translation>
    </message>
    <message>
        <source>About Zandor</source>
        <translation>О программе Zandor</translation>
    </message>
    <message>
        <source>Zandor %1
An editor for the bot roster of the game UT.

Qt %2

Copyright 2026 the Zandor developers. Zandor is free software under the MIT licence; Qt is used under the LGPL-3.0.</source>
        <translation>Zandor %1
Редактор списка ботов игры UT.

Qt %2

Copyright 2026 разработчики Zandor. Zandor — свободная программа под лицензией MIT; Qt используется под LGPL-3.0.</translation>
    </message>
    <message>
        <source>Earlier ros&amp;ters…</source>
        <translation>&amp;Прежние списки…</translation>
    </message>
    <message>
        <source>Earlier rosters are kept of the User.ini files Zandor loads and saves; load one first.</source>
        <translation>Прежние списки хранятся для файлов User.ini, которые Zandor загружает и сохраняет; сначала загрузите такой файл.</translation>
    </message>
    <message>
        <source>No earlier roster of %1 is kept yet.</source>
        <translation>Прежних списков %1 пока нет.</translation>
    </message>
    <message>
        <source>Restore the roster of %1</source>
        <translation>Восстановить список от %1</translation>
    </message>
    <message>
        <source>Restore the saved roster</source>
        <translation>Восстановить сохранённый список</translation>
    </message>
    <message>
        <source>The file was saved, but no restore point was kept: %1</source>
        <translation>Файл сохранён, но точка восстановления не создана: %1</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>В&amp;ид</translation>
    </message>
    <message>
        <source>&amp;Library</source>
        <translation>&amp;Библиотека</translation>
    </message>
    <message>
        <source>&amp;Deal from library…</source>
        <translation>&amp;Раздать из библиотеки…</translation>
    </message>
    <message>
        <source>Add bot to &amp;library</source>
        <translation>&amp;Добавить бота в библиотеку</translation>
    </message>
    <message>
        <source>Files of the library changed since it was read; it is being read again. Try again in a moment.</source>
        <translation>Файлы библиотеки изменились после чтения; она перечитывается. Попробуйте через минуту.</translation>
    </message>
    <message>
        <source>The library is still being read. Try again in a moment.</source>
        <translation>Библиотека ещё читается. Попробуйте через минуту.</translation>
    </message>
    <message>
        <source>The library holds no bots yet. Put bot files (.kbo) into %1, add a folder in the library&apos;s Folders menu, or add bots with Edit → Add bot to library.</source>
        <translation>В библиотеке пока нет ботов. Положите файлы ботов (.kbo) в %1, добавьте папку в меню «Папки» библиотеки или добавьте ботов через Правка → Добавить бота в библиотеку.</translation>
    </message>
    <message>
        <source>Every name in the library is in the roster already: nothing was dealt.</source>
        <translation>Все имена из библиотеки уже есть в списке: ничего не роздано.</translation>
    </message>
    <message>
        <source>Deal from the library (seed %1)</source>
        <translation>Раздать из библиотеки (зерно %1)</translation>
    </message>
    <message>
        <source>Names in the library that are not in the roster yet: %1, for %2 slots. Each was dealt once; the other slots keep their bots.</source>
        <translation>Имён в библиотеке, которых ещё нет в списке: %1, на %2 слотов. Каждое роздано по одному разу; остальные слоты сохранили своих ботов.</translation>
    </message>
    <message>
        <source>%1 added to %2, slot %3.</source>
        <translation>%1 добавлен в %2, слот %3.</translation>
    </message>
    <message>
        <source>%1 does not load and was left as it is.</source>
        <translation>%1 не загружается и оставлен как был.</translation>
    </message>
</context>
<context>
    <name>zandor::MessageHistoryQuestions</name>
    <message>
        <source>&amp;Restore the saved roster</source>
        <translation>&amp;Восстановить сохранённый список</translation>
    </message>
    <message>
        <source>&amp;Keep</source>
        <translation>&amp;Оставить</translation>
    </message>
</context>
<context>
    <name>zandor::MessageQuestions</name>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>The roster has changes that have not been saved.</source>
        <translation>В списке есть несохранённые изменения.</translation>
    </message>
    <message>
        <source>Save them first, or discard them?</source>
        <translation>Сначала сохранить их или отбросить?</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Сохранить</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Отбросить</translation>
    </message>
    <message>
        <source>%1 has changes that were not accepted.</source>
        <translation>В %1 есть непримененные изменения.</translation>
    </message>
    <message>
        <source>Accept them first, or discard them?</source>
        <translation>Сначала применить их или отбросить?</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Применить</translation>
    </message>
    <message>
        <source>&amp;Load the file&apos;s roster</source>
        <translation>&amp;Загрузить список из файла</translation>
    </message>
    <message>
        <source>Replace the bots in %1?</source>
        <translation>Заменить ботов в %1?</translation>
    </message>
    <message>
        <source>The file already exists.</source>
        <translation>Файл уже существует.</translation>
    </message>
    <message>
        <source>Its other settings stay as they are.</source>
        <translation>Остальные его настройки останутся как есть.</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>З&amp;аменить</translation>
    </message>
    <message>
        <source>%1 was changed by another program since it was loaded (the game rewrites it when it quits).</source>
        <translation>%1 был изменён другой программой после загрузки (игра перезаписывает его при выходе).</translation>
    </message>
    <message>
        <source>Saving replaces those changes with the roster shown here; they are kept among the earlier rosters (File → Earlier rosters…).</source>
        <translation>При сохранении эти изменения заменятся показанным здесь списком; они останутся среди прежних списков (Файл → Прежние списки…).</translation>
    </message>
    <message>
        <source>&amp;Save anyway</source>
        <translation>&amp;Всё равно сохранить</translation>
    </message>
</context>
<context>
    <name>zandor::Problem</name>
    <message>
        <source>The game plays a bot without a name as &quot;Bot&quot;.</source>
        <translation>Бота без имени игра выводит как &quot;Bot&quot;.</translation>
    </message>
    <message>
        <source>The game keeps only the first %1 characters of this name: &quot;%2&quot;.</source>
        <translation>Игра сохраняет только первые %1 символов этого имени: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>%1 has the same name for the game (letter case ignored): of the two, the bot the game adds later plays as &quot;Bot&quot; and a number.</source>
        <translation>У %1 для игры то же имя (регистр букв не учитывается): из двух ботов тот, кого игра добавит позже, играет как &quot;Bot&quot; с номером.</translation>
    </message>
    <message>
        <source>The game is running (%1): when it quits, it writes its own roster over the one saved into %2.</source>
        <translation>Игра запущена (%1): при выходе она запишет свой список поверх сохранённого в %2.</translation>
    </message>
    <message>
        <source>Quit the game first, or type RELOADCONFIG Botpack.ChallengeBotInfo at its console (release 469d and later) so that it takes the new roster.</source>
        <translation>Сначала закройте игру или введите в её консоли RELOADCONFIG Botpack.ChallengeBotInfo (версия 469d и новее), чтобы она приняла новый список.</translation>
    </message>
    <message>
        <source>%1 is new and holds the bot section only: there is no DefUser.ini of the game beside it to begin it from. A game that reads this file finds none of its other settings there (the player&apos;s keys among them).</source>
        <translation>%1 — новый файл и содержит только раздел ботов: рядом нет DefUser.ini игры, с которого его можно было бы начать. Игра, прочитав этот файл, не найдёт в нём других своих настроек (в том числе клавиш игрока).</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a number</source>
        <translation>&apos;%1&apos; — не число</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a whole number</source>
        <translation>&apos;%1&apos; — не целое число</translation>
    </message>
    <message>
        <source>A number is too large</source>
        <translation>Число слишком велико</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is too large a whole number</source>
        <translation>&apos;%1&apos; — слишком большое целое число</translation>
    </message>
    <message>
        <source>A number is too large for a whole number</source>
        <translation>Число слишком велико для целого</translation>
    </message>
    <message>
        <source>%1 is empty, not a number</source>
        <translation>%1 пусто, а не число</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a number</source>
        <translation>%1 — &apos;%2&apos;, а не число</translation>
    </message>
    <message>
        <source>%1 is empty, not a whole number</source>
        <translation>%1 пусто, а не целое число</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, not a whole number</source>
        <translation>%1 — &apos;%2&apos;, а не целое число</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a number</source>
        <translation>%1 — &apos;%2&apos;, слишком большое число</translation>
    </message>
    <message>
        <source>%1 is &apos;%2&apos;, too large a whole number</source>
        <translation>%1 — &apos;%2&apos;, слишком большое целое число</translation>
    </message>
    <message>
        <source>%1 holds no bot section: not a bot file</source>
        <translation>В %1 нет раздела ботов: это не файл ботов</translation>
    </message>
    <message>
        <source>%1 holds no bot section: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before its header, so the game opens no section there; save the file without the mark</source>
        <translation>В %1 нет раздела ботов: перед его заголовком стоит метка порядка байтов (байты EF BB BF, которые некоторые редакторы ставят в начало файла), поэтому игра не открывает там раздел; сохраните файл без метки</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>файл не существует</translation>
    </message>
    <message>
        <source>no permission to read it</source>
        <translation>нет прав на чтение</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and try again</source>
        <translation>файл открыт другой программой (игрой?); закройте игру и попробуйте снова</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>это папка</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>это не обычный файл</translation>
    </message>
    <message>
        <source>the file is larger than 64 MiB</source>
        <translation>файл больше 64 МиБ</translation>
    </message>
    <message>
        <source>the file is written in UTF-16 big-endian, which the game does not read</source>
        <translation>файл записан в UTF-16 big-endian, который игра не читает</translation>
    </message>
    <message>
        <source>the folder holds more than 20000 bot files; the others are left out</source>
        <translation>в папке больше 20000 файлов ботов; остальные пропущены</translation>
    </message>
    <message>
        <source>it is a link to nothing that exists</source>
        <translation>это ссылка на несуществующий объект</translation>
    </message>
    <message>
        <source>it is a link to a folder that holds it</source>
        <translation>это ссылка на папку, которая её содержит</translation>
    </message>
    <message>
        <source>it lies more than 8 folders deep in the library; what it holds is left out</source>
        <translation>находится глубже 8 папок в библиотеке; её содержимое пропущено</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>ошибка чтения</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Не удалось прочитать %1: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: the file is written in %2, which cannot hold these characters: %3</source>
        <translation>Не удалось записать %1: файл записан в %2, где нельзя сохранить эти символы: %3</translation>
    </message>
    <message>
        <source>a byte that is not UTF-8</source>
        <translation>байт, не являющийся UTF-8</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>файл только для чтения</translation>
    </message>
    <message>
        <source>the disk is read-only (mounted so, or write-protected)</source>
        <translation>диск только для чтения (так смонтирован или защищён от записи)</translation>
    </message>
    <message>
        <source>no permission to write it</source>
        <translation>нет прав на запись</translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>папка не существует</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message>
        <source>another program holds the file open (the game?); close the game and save again</source>
        <translation>файл открыт другой программой (игрой?); закройте игру и сохраните снова</translation>
    </message>
    <message>
        <source>a value holds a line break</source>
        <translation>значение содержит перевод строки</translation>
    </message>
    <message>
        <source>the file could not be read as text</source>
        <translation>файл не удалось прочитать как текст</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Не удалось записать %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>%1: %2 entries do not convert</source>
        <translation>%1: не преобразуется параметров: %2</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an entry of a bot</source>
        <translation>&apos;%1&apos; — не параметр бота</translation>
    </message>
    <message>
        <source>&apos;%1&apos; appears twice in the text</source>
        <translation>&apos;%1&apos; встречается в тексте дважды</translation>
    </message>
    <message>
        <source>The lines come from different slots (%1): they would make one bot of several. Copy the lines of one slot</source>
        <translation>Строки взяты из разных слотов (%1): из нескольких ботов получился бы один. Скопируйте строки одного слота</translation>
    </message>
    <message>
        <source>The text holds characters that the file cannot hold</source>
        <translation>Текст содержит символы, которые файл не может хранить</translation>
    </message>
    <message>
        <source>Line %1: %2 is there again (also line %5); the game plays this last one: &apos;%4&apos;</source>
        <translation>Строка %1: %2 встречается снова (также строка %5); игра использует последнее: &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: the bot section begins again; the game reads both parts as one</source>
        <translation>Строка %1: раздел ботов начинается заново; игра читает обе части как одну</translation>
    </message>
    <message>
        <source>Line %1: %2 has blanks around its key, so the game reads no entry there and plays &apos;%4&apos;</source>
        <translation>Строка %1: у %2 пробелы вокруг ключа, поэтому игра не читает там параметр и использует &apos;%4&apos;</translation>
    </message>
    <message>
        <source>Line %1: this looks like the bot section&apos;s header, but the game opens no section there (blanks, or no &apos;]&apos;)</source>
        <translation>Строка %1: похоже на заголовок раздела ботов, но игра не открывает там раздел (пробелы или нет &apos;]&apos;)</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game ends a number at a comma and plays %4</source>
        <translation>Строка %1: %2 — &apos;%3&apos;; игра обрывает число на запятой и использует %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads no &apos;$&apos; numbers and plays %4</source>
        <translation>Строка %1: %2 — &apos;%3&apos;; игра не читает числа с &apos;$&apos; и использует %4</translation>
    </message>
    <message>
        <source>Line %1: a NUL byte; the game reads nothing after it</source>
        <translation>Строка %1: байт NUL; игра ничего не читает после него</translation>
    </message>
    <message>
        <source>Line %1: a byte-order mark (the bytes EF BB BF that some editors put at the start of a file) stands before the bot section&apos;s header, so the game opens no section there; save the file without the mark</source>
        <translation>Строка %1: перед заголовком раздела ботов стоит метка порядка байтов (байты EF BB BF, которые некоторые редакторы ставят в начало файла), поэтому игра не открывает там раздел; сохраните файл без метки</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;, which the game does not read (only True, False, 1 or 0, with nothing around them); it plays %4</source>
        <translation>Строка %1: %2 — &apos;%3&apos;, а это игра не читает (только True, False, 1 или 0, без ничего вокруг); используется %4</translation>
    </message>
    <message>
        <source>Line %1: %2 is &apos;%3&apos;; the game reads the whole number at its start, kept from 0 to 255, and plays %4</source>
        <translation>Строка %1: %2 — &apos;%3&apos;; игра читает целое число в начале, ограничивая его от 0 до 255, и использует %4</translation>
    </message>
    <message>
        <source>The file holds no bot section: the game plays its own bots, shown here; a save that changes a bot adds the section</source>
        <translation>В файле нет раздела ботов: игра использует своих ботов, показанных здесь; сохранение с изменённым ботом добавит раздел</translation>
    </message>
    <message>
        <source>%1 is plain ASCII; a text in other characters is written into it in %2.</source>
        <translation>%1 — чистый ASCII; текст с другими символами записывается в него в %2.</translation>
    </message>
    <message>
        <source>%1 is written in %2.</source>
        <translation>%1 записан в %2.</translation>
    </message>
    <message>
        <source>It begins with a UTF-8 byte-order mark, which the game reads as text of its first line: a section header there opens no section.</source>
        <translation>Он начинается с метки порядка байтов UTF-8, которую игра читает как текст первой строки: заголовок раздела там не открывает раздел.</translation>
    </message>
    <message>
        <source>the library holds more than 250000 bots or 64 MiB of their names and other texts; this file and those after it are left out</source>
        <translation>в библиотеке больше 250000 ботов или 64 МиБ их имён и других текстов; этот файл и следующие за ним пропущены</translation>
    </message>
</context>
<context>
    <name>zandor::RosterDocument</name>
    <message>
        <source>Accept changes for %1</source>
        <translation>Применить изменения к %1</translation>
    </message>
    <message>
        <source>Put %1 into %2</source>
        <translation>Поставить %1 в %2</translation>
    </message>
    <message>
        <source>Change the roster&apos;s settings</source>
        <translation>Изменить настройки списка</translation>
    </message>
    <message>
        <source>Paste bot into %1</source>
        <translation>Вставить бота в %1</translation>
    </message>
    <message>
        <source>Move %1 to slot %2</source>
        <translation>Переместить %1 в слот %2</translation>
    </message>
</context>
<context>
    <name>zandor::RosterSettingsBar</name>
    <message>
        <source>%1 (%2)</source>
        <comment>a base skill beyond Godlike: Godlike (9)</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>&amp;Difficulty</source>
        <translation>Сло&amp;жность</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>The base skill of every bot; each bot&apos;s own Skills add to it</source>
        <translation>Базовый навык каждого бота; к нему прибавляется собственный Навык бота</translation>
    </message>
    <message>
        <source>Adj&amp;ust skill</source>
        <translation>Подстройка &amp;навыка</translation>
    </message>
    <message>
        <source>The game raises or lowers the bots&apos; skill as you win or lose</source>
        <translation>Игра повышает или понижает навык ботов, когда вы выигрываете или проигрываете</translation>
    </message>
    <message>
        <source>Randomi&amp;ze order</source>
        <translation>&amp;Случайный порядок</translation>
    </message>
    <message>
        <source>A match picks its bots at random; unchecked, it plays the bots from slot 0 on</source>
        <translation>Матч выбирает ботов случайно; если снято, играют боты начиная со слота 0</translation>
    </message>
    <message>
        <source>The game then changes the Difficulty during play and writes it into User.ini.</source>
        <translation>Тогда игра меняет Сложность во время игры и записывает её в User.ini.</translation>
    </message>
    <message>
        <source>Novice</source>
        <translation>Новичок</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Средний</translation>
    </message>
    <message>
        <source>Experienced</source>
        <translation>Опытный</translation>
    </message>
    <message>
        <source>Skilled</source>
        <translation>Умелый</translation>
    </message>
    <message>
        <source>Adept</source>
        <translation>Искусный</translation>
    </message>
    <message>
        <source>Masterful</source>
        <translation>Мастер</translation>
    </message>
    <message>
        <source>Inhuman</source>
        <translation>Нечеловеческий</translation>
    </message>
    <message>
        <source>Godlike</source>
        <translation>Богоподобный</translation>
    </message>
</context>
<context>
    <name>zandor::SaveEffect</name>
    <message>
        <source>Difficulty</source>
        <translation>Сложность</translation>
    </message>
    <message>
        <source>Adjust skill</source>
        <translation>Подстройка навыка</translation>
    </message>
    <message>
        <source>Randomize order</source>
        <translation>Случайный порядок</translation>
    </message>
    <message>
        <source>on</source>
        <translation>вкл.</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>%1: %2 (other values)</source>
        <translation>%1: %2 (другие значения)</translation>
    </message>
    <message>
        <source>%1: %2 → %3</source>
        <translation>%1: %2 → %3</translation>
    </message>
    <message>
        <source>Its roster cannot be loaded.</source>
        <translation>Его список не удаётся загрузить.</translation>
    </message>
    <message>
        <source>The game would play every bot and setting as before.</source>
        <translation>Игра использовала бы всех ботов и настройки как прежде.</translation>
    </message>
    <message>
        <source>The game would play these otherwise:</source>
        <translation>Вот что игра использовала бы иначе:</translation>
    </message>
    <message numerus="yes">
        <source>… and %n more bot(s)</source>
        <translation>
            <numerusform>… и ещё %n бот</numerusform>
            <numerusform>… и ещё %n бота</numerusform>
            <numerusform>… и ещё %n ботов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zandor::SingleLineEdit</name>
    <message>
        <source>Left out, the file (%1) cannot hold it: %2</source>
        <translation>Пропущено, файл (%1) не может это хранить: %2</translation>
    </message>
</context>
<context>
    <name>zandor::StatusPanels</name>
    <message>
        <source>Zandor © 2000 the Zandor developers</source>
        <translation>Zandor © 2000 разработчики Zandor</translation>
    </message>
    <message>
        <source>More downloads: see %1</source>
        <translation>Другие загрузки: см. %1</translation>
    </message>
    <message>
        <source>Feedback: see %1</source>
        <translation>Отзывы: см. %1</translation>
    </message>
    <message>
        <source>Status Bar</source>
        <translation>Строка состояния</translation>
    </message>
</context>
</TS>
