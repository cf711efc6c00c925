<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gl_ES" sourcelanguage="es_ES">
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refacer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Desprazar ata aquí</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bordo esquerdo</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Parte superior</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bordo dereito</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Parte inferior</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Páxina á esquerda</translation>
    </message>
    <message>
        <source>Page up</source>
        <translation>Páxina arriba</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Páxina á dereita</translation>
    </message>
    <message>
        <source>Page down</source>
        <translation>Páxina abaixo</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Desprazar á esquerda</translation>
    </message>
    <message>
        <source>Scroll up</source>
        <translation>Desprazar arriba</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Desprazar á dereita</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Desprazar abaixo</translation>
    </message>
</context>
<context>
    <name>pizarrin::Form1Controls</name>
    <message>
        <source>BIEN</source>
        <translation>BEN</translation>
    </message>
    <message>
        <source>MAL</source>
        <translation>MAL</translation>
    </message>
    <message>
        <source>Nombre      Nota Dif. Tiempo</source>
        <extracomment>Columns in a fixed-pitch face, over each line&apos;s name (characters 1 to 12), grade (14 and 15), digit counts (18 to 20) and seconds (from 23 on): the name&apos;s word within 1 to 12, a word of 4 in 13 to 16, a word of 4 in 18 to 21, and the time&apos;s word, of any length, from 23.</extracomment>
        <translation>Nome        Nota Dif. Tempo</translation>
    </message>
    <message>
        <source>Realizar la multiplicación igual que lo haríamos en un cuaderno. Elegir los dígitos que queramos que tengan los factores desde las barras de la izquierda. Para empezar pulsar sobre (Empezar). Cuando multipliquemos el cero poner cero o dejar vacío, continuar normalmente. Para terminar pulsar (Terminar).</source>
        <extracomment>One line, which the label wraps. The captions in brackets are the buttons&apos;.</extracomment>
        <translation>Facer a multiplicación igual que a fariamos nun caderno. Escoller os díxitos que queiramos que teñan os factores desde as barras da esquerda. Para comezar premer (Comezar). Cando multipliquemos o cero poñer cero ou deixar baleiro, continuar normalmente. Para rematar premer (Rematar).</translation>
    </message>
    <message>
        <source>Entra tu número y nombre</source>
        <translation>Escribe o teu número e nome</translation>
    </message>
    <message>
        <source>ATENCIÓN</source>
        <translation>ATENCIÓN</translation>
    </message>
    <message>
        <source>Clave:</source>
        <translation>Clave:</translation>
    </message>
    <message>
        <source>Realiza la multiplicación</source>
        <translation>Fai a multiplicación</translation>
    </message>
    <message>
        <source>unidades</source>
        <translation>unidades</translation>
    </message>
    <message>
        <source>decenas</source>
        <translation>decenas</translation>
    </message>
    <message>
        <source>centenas</source>
        <translation>centenas</translation>
    </message>
    <message>
        <source>unidades de millar</source>
        <translation>unidades de milleiro</translation>
    </message>
    <message>
        <source>decenas de millar</source>
        <translation>decenas de milleiro</translation>
    </message>
    <message>
        <source>centenas de millar</source>
        <translation>centenas de milleiro</translation>
    </message>
    <message>
        <source>unidades de millón</source>
        <translation>unidades de millón</translation>
    </message>
    <message>
        <source>decenas de millón</source>
        <translation>decenas de millón</translation>
    </message>
    <message>
        <source>centenas de millón</source>
        <translation>centenas de millón</translation>
    </message>
    <message>
        <source>unidades de millar de millón</source>
        <translation>unidades de milleiro de millón</translation>
    </message>
    <message>
        <source>decenas de millar de millón</source>
        <translation>decenas de milleiro de millón</translation>
    </message>
    <message>
        <source>centenas de millar de millón</source>
        <translation>centenas de milleiro de millón</translation>
    </message>
    <message>
        <source>unidades de billón</source>
        <translation>unidades de billón</translation>
    </message>
    <message>
        <source>Nombre</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Alumno</source>
        <translation>Alumno</translation>
    </message>
    <message>
        <source>Nota</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Axuda</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Fila %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Producto</source>
        <translation>Produto</translation>
    </message>
    <message>
        <source>Primer factor</source>
        <translation>Primeiro factor</translation>
    </message>
    <message>
        <source>Segundo factor</source>
        <translation>Segundo factor</translation>
    </message>
    <message>
        <source>Por</source>
        <translation>Por</translation>
    </message>
    <message>
        <source>Corrección</source>
        <translation>Corrección</translation>
    </message>
    <message>
        <source>Cifras del primer factor</source>
        <translation>Cifras do primeiro factor</translation>
    </message>
    <message>
        <source>Cifras del segundo factor</source>
        <translation>Cifras do segundo factor</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>Resultados</translation>
    </message>
    <message>
        <source>Muestra u oculta la ayuda</source>
        <translation>Mostra ou oculta a axuda</translation>
    </message>
    <message>
        <source>Empezar</source>
        <translation>Comezar</translation>
    </message>
    <message>
        <source>Empieza un ejercicio nuevo</source>
        <translation>Comeza un exercicio novo</translation>
    </message>
    <message>
        <source>Terminar</source>
        <translation>Rematar</translation>
    </message>
    <message>
        <source>Corrige el ejercicio</source>
        <translation>Corrixe o exercicio</translation>
    </message>
</context>
<context>
    <name>pizarrin::Picture</name>
    <message>
        <source>bien</source>
        <translation>ben</translation>
    </message>
    <message>
        <source>mal</source>
        <translation>mal</translation>
    </message>
</context>
</TS>
