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
        <source>A pause holds the proton and its picture. During a run, Right on the picture moves the proton on to its next gap crossing and pauses it there. The picture&apos;s upper left corner shows the pause and a slower speed.</source>
        <translation>A pausa congela o próton e a imagem. Durante uma simulação, a tecla de seta para a direita, com o foco na imagem, leva o próton até a próxima travessia da fenda e o pausa ali. O canto superior esquerdo da imagem indica quando a simulação está em pausa ou numa velocidade mais lenta.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>With caption</source>
        <translation>Com legenda</translation>
    </message>
    <message>
        <source>Under the picture</source>
        <translation>Abaixo da imagem</translation>
    </message>
    <message>
        <source>Chooses how fast a run goes, as the keys 1 to 4 do.</source>
        <translation>Escolhe a velocidade da simulação, como as teclas 1 a 4.</translation>
    </message>
    <message>
        <source>Holds the run, as P does; pressed again, the run goes on.</source>
        <translation>Pausa a simulação, como a tecla P; pressionado de novo, a simulação continua.</translation>
    </message>
    <message>
        <source>While the run is paused, moves the proton on to its next gap crossing and pauses it there.</source>
        <translation>Com a simulação pausada, leva o próton até a próxima travessia da fenda e o para ali.</translation>
    </message>
    <message>
        <source>Opens the lab, as L does: the particle and the dee voltage (between runs), the run&apos;s numbers as they grow, and its passages as a table to download.</source>
        <translation>Abre o laboratório, como a tecla L: a partícula e a tensão entre os dês (entre simulações), os valores da simulação à medida que crescem, e suas travessias como uma tabela para baixar.</translation>
    </message>
    <message>
        <source>Downloads the picture as a PNG named after the particle and the field, such as helixar-0.15T.png, and helixar-0.15T-2.png for the next one under that name. Ticked, “%1” adds a strip under the picture with the apparatus and the run&apos;s result.</source>
        <translation>Baixa a imagem como PNG com o nome da partícula e do campo, por exemplo helixar-0.15T.png, e helixar-0.15T-2.png para a próxima com esse nome. Marcada, “%1” acrescenta abaixo da imagem uma faixa com o aparelho e o resultado da simulação.</translation>
    </message>
    <message>
        <source>Opens this help and About, as F1 does.</source>
        <translation>Abre esta ajuda e “Sobre o Helixar”, como a tecla F1.</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s language, which the page keeps from then on; at first it follows the browser&apos;s languages.</source>
        <translation>Escolhe o idioma da página, que ela guarda a partir daí; no início, segue os idiomas do navegador.</translation>
    </message>
    <message>
        <source>Ctrl+Shift+S</source>
        <translation>Ctrl+Shift+S</translation>
    </message>
</context>
</TS>
