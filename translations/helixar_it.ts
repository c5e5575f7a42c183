<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Captions</name>
    <message>
        <source>V = %1E06 m / s</source>
        <translation>V = %1E06 m / s</translation>
    </message>
    <message>
        <source>ACCELERATION OF A PROTON</source>
        <translation>ACCELERAZIONE DI UN PROTONE</translation>
    </message>
    <message>
        <source>ACCELERATION OF A DEUTERON</source>
        <translation>ACCELERAZIONE DI UN DEUTONE</translation>
    </message>
    <message>
        <source>ACCELERATION OF AN ALPHA PARTICLE</source>
        <translation>ACCELERAZIONE DI UNA PARTICELLA ALFA</translation>
    </message>
    <message>
        <source>U = %1 V</source>
        <translation>U = %1 V</translation>
    </message>
    <message>
        <source>d (DEES) = %1 cm</source>
        <translation>d (DEE) = %1 cm</translation>
    </message>
    <message>
        <source>Radius: %1 cm</source>
        <translation>Raggio: %1 cm</translation>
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
        <translation>AZZERA</translation>
    </message>
    <message>
        <source>QUIT</source>
        <translation>ESCI</translation>
    </message>
    <message>
        <source>RUN</source>
        <translation>AVVIA</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>FERMA</translation>
    </message>
    <message>
        <source>SAVE</source>
        <translation>SALVA</translation>
    </message>
    <message>
        <source>B [T]</source>
        <translation>B [T]</translation>
    </message>
    <message>
        <source>B = %1 T, from %2 to %3</source>
        <translation>B = %1 T, da %2 a %3</translation>
    </message>
    <message>
        <source>Accelerator picture</source>
        <translation>Immagine dell&apos;acceleratore</translation>
    </message>
    <message>
        <source>The two dees seen from above, the field arrows in the gap and the proton&apos;s path. The right button, the Menu key or Shift+F10 opens a menu of run speeds and pause; keys 1 to 4 choose the speed and P pauses, from any control</source>
        <translation>Le due dee viste dall&apos;alto, le frecce del campo nella fessura e la traiettoria del protone. Il tasto destro, il tasto Menu o Maiusc+F10 apre un menu delle velocità di esecuzione e della pausa; i tasti da 1 a 4 scelgono la velocità e P mette in pausa, da qualsiasi controllo</translation>
    </message>
    <message>
        <source>Clears the picture, draws the apparatus afresh and turns %1 back on</source>
        <translation>Cancella l&apos;immagine, ridisegna l&apos;apparato e riattiva %1</translation>
    </message>
    <message>
        <source>Releases the proton and follows it until it leaves the plot</source>
        <translation>Rilascia il protone e lo segue finché non esce dall&apos;immagine</translation>
    </message>
    <message>
        <source>Ends the run</source>
        <translation>Termina la simulazione</translation>
    </message>
    <message>
        <source>Saves the picture to %1</source>
        <translation>Salva l&apos;immagine in %1</translation>
    </message>
    <message>
        <source>Ends the program</source>
        <translation>Chiude il programma</translation>
    </message>
    <message>
        <source>Magnetic field B in tesla</source>
        <translation>Campo magnetico B in tesla</translation>
    </message>
    <message>
        <source>Proton speed</source>
        <translation>Velocità del protone</translation>
    </message>
    <message>
        <source>The folder %1 no longer exists.</source>
        <translation>La cartella %1 non esiste più.</translation>
    </message>
    <message>
        <source>The picture could not be saved to %1.

%2</source>
        <translation>Non è stato possibile salvare l&apos;immagine in %1.

%2</translation>
    </message>
</context>
<context>
    <name>helixar::LanguageMenu</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
</context>
<context>
    <name>helixar::PaceMenu</name>
    <message>
        <source>%1 µs of flight a second</source>
        <translation>%1 µs di volo al secondo</translation>
    </message>
    <message>
        <source>Full speed</source>
        <translation>Velocità massima</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
</context>
</TS>
