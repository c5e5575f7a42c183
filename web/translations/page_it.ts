<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Scarica l'immagine come Helixar.jpeg, una bitmap di Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Termina le simulazioni e disattiva tutti i comandi; ricarica la pagina per ricominciare.</translation>
    </message>
    <message>
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>I pulsanti sotto l'immagine scelgono la velocità, mettono in pausa la simulazione e la fanno avanzare fino al prossimo attraversamento della fessura; aprono anche questa guida e scelgono la lingua.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>La pausa blocca il protone e l&apos;immagine. Durante una simulazione il tasto freccia destra sull&apos;immagine porta il protone fino al successivo attraversamento della fessura e lo ferma lì. L&apos;angolo in alto a sinistra dell&apos;immagine segnala la pausa e una velocità ridotta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
</TS>
