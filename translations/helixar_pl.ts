<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>PRZYSPIESZANIE PROTONU</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>PRZYSPIESZANIE DEUTERONU</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>PRZYSPIESZANIE CZĄSTKI ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DUANTY) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Promień: %1 cm</translation>
    </message>
</context>
<context>
    <name>helixar::Form1</name>
    <message>
        <source>HELIXAR</source>
        <translation>HELIXAR</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>ZERUJ</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>KONIEC</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>START</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>ZAPISZ</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, od %2 do %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Obraz akceleratora</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Dwa duanty widziane z góry, strzałki pola w szczelinie i tor protonu. Prawy przycisk myszy, klawisz Menu lub Shift+F10 otwiera menu prędkości symulacji i pauzy; klawisze od 1 do 4 wybierają prędkość, a P wstrzymuje, z każdego elementu okna</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Czyści obraz, rysuje urządzenie od nowa i ponownie włącza %1</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Uwalnia proton i śledzi go, aż opuści obraz</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Kończy symulację</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Zapisuje obraz do pliku %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Zamyka program</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Indukcja magnetyczna B w teslach</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Prędkość protonu</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>Folder %1 już nie istnieje.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Nie udało się zapisać obrazu do pliku %1.

%2</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs lotu na sekundę</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Pełna prędkość</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
</context>
</TS>
