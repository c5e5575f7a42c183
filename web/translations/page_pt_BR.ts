<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Page</name>
    <message>
        <source>Downloads the picture as Helixar.jpeg, a Windows bitmap.</source>
        <translation>Baixa a imagem como Helixar.jpeg, um bitmap do Windows.</translation>
    </message>
    <message>
        <source>Ends the runs and turns every control off; load the page again to start afresh.</source>
        <translation>Encerra as simulações e desativa todos os controles; recarregue a página para começar de novo.</translation>
    </message>
    <message>
        <source>The buttons under the picture choose the speed, pause the run and step it on to the next gap crossing; they also open this help and choose the language.</source>
        <translation>Os botões abaixo da imagem escolhem a velocidade, pausam a simulação e a fazem avançar até a próxima travessia da fenda; também abrem esta ajuda e escolhem o idioma.</translation>
    </message>
    <message>
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>A pausa congela o próton e a imagem. Durante uma simulação, a tecla de seta para a direita, com o foco na imagem, leva o próton até a próxima travessia da fenda e o pausa ali. O canto superior esquerdo da imagem indica quando a simulação está em pausa ou numa velocidade mais lenta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
</context>
</TS>
