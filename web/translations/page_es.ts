<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Descarga la imagen como Helixar.jpeg, un mapa de bits de Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Termina las simulaciones y desactiva todos los controles; vuelve a cargar la página para empezar de nuevo.</translation>
    </message>
    <message>
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Los botones bajo la imagen eligen la velocidad, pausan la simulación y la hacen avanzar hasta el siguiente cruce de la rendija; también abren esta ayuda y eligen el idioma.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>La pausa congela el protón y su imagen. Durante una simulación, la tecla de flecha derecha, con el foco en la imagen, lleva el protón hasta su siguiente cruce de la rendija y lo deja allí en pausa. La esquina superior izquierda de la imagen indica la pausa o una velocidad reducida.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
</TS>
