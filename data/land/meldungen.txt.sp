Distribución de números
Sorteos
Suma
¿Cuántas veces ha salido cada Superzahl?
¿Con cuántos números coincidentes detenerse?
Prueba de apuesta
Coincidencia encontrada el:
¿Continuar?
Sorteo encontrado
Parejas
encontrados
Tríos
Boleto n.º 
Distribución de sumas
Suma
Cuartetos
Detener
Cálculo de 
formación de parejas
formación de tríos
formación de cuartetos
números atrasados
números vecinos del último sorteo
Inicio del cálculo de apuestas
Apuesta
Cambie los parámetros para poder calcular 12 apuestas
Apuestas recalculadas
Datos de los sorteos
¿Qué número está atrasado, es decir, cuántos sorteos lleva sin salir?
Distribución de números de la apuesta
Su número de la suerte
¡Introduzca su número de la suerte para el generador aleatorio!
Su número de la suerte es ahora el 
Resultado de la configuración actual para sáb. o mié.
Error al introducir el número aleatorio
Números
Elegir los números para el cálculo
Envío del boleto en línea
¿Qué Superzahl lleva más tiempo sin salir?
Comparar el resultado del sorteo
Aciertos en los sorteos de la base de datos
¿Cuántas veces hubo números parecidos en el sorteo siguiente?
¿Cuántas veces hubo números parecidos dos sorteos después?
¿Cuántas veces hubo números parecidos tres sorteos después?
Cantidad de números primos por apuesta en
eran primos
Cantidad de números impares por apuesta en
eran impares
Cantidad de números pares por apuesta en
eran pares
¿Seguro que desea borrar todas las apuestas?
¿Borrar todas las apuestas?
Superzahl
Número de boleto
¿Número de boleto?
No se pudo crear el archivo para enviar la apuesta. Compruebe los permisos de acceso del programa o inícielo como administrador
Calcular apuestas
Cargar archivo de apuestas
Borrar todas las apuestas
Editar apuesta
Entrada
Análisis histórico
Introducir número de boleto
El análisis ha reemplazado las apuestas. Editar → Deshacer (Ctrl+Z) recupera sus apuestas.
Cálculo cancelado: las apuestas no han cambiado.
¿Aceptar de todos modos las apuestas encontradas? Con "No" se mantienen las apuestas anteriores.
Se han mantenido las apuestas anteriores.
Se ha aceptado el resultado parcial; Editar → Deshacer (Ctrl+Z) recupera las apuestas anteriores.
Fecha no válida (DD.MM.AAAA)
Ningún llavero del escritorio responde: la contraseña se guarda en el archivo de configuración que solo usted puede leer.
Ya hay un sorteo guardado para este día. ¿Reemplazarlo?
¿Reemplazar sorteo?
La contraseña no se ha guardado: el llavero del escritorio la ha rechazado.
Importar archivo
Faltan los sorteos desde el %1 (%2 días de sorteo) – actualizar con Ctrl+A
Faltan %1 días de sorteo
Archivo público
Servidor de actualización
nombre de ajuste desconocido "%1"
%1 espera %2, no "%3"
La fuente de sorteos espera %1 (Archivo público) o %2 (Servidor de actualización), no "%3"
%1 espera un número de %2 a %3, no "%4"
Calendario (Alt+Flecha abajo)
Páginas
Páginas del cálculo
Los sorteos incluidos se han creado como "%1".
No encontrado: %1
El archivo "%1" no existe.
No se ha abierto: %1
Ningún programa del escritorio ha abierto "%1". Ábralo a mano, por favor.
%1 de %2 sorteos
Detiene el análisis en curso (también con Esc).
Análisis detenido tras %1 de %2 sorteos: sin informe.
No se ha podido calcular la estadística.
Gráfico: distribución de números
Gráfico: números atrasados
Gráfico: parejas
Gráfico: tríos
Gráfico: cuartetos
Gráfico: números primos por apuesta
Gráfico: números pares por apuesta
Gráfico: números impares por apuesta
Gráfico: sumas
Suma desde
Suma hasta
Número %1
El número %1 entra en el cálculo con el peso %2
Una apuesta tiene %1 números: quite primero otro número.
Lista de valores (*.qvl)
%1 de %2 números fijados: "Detener" fija el siguiente.
Cargue primero los datos de los sorteos
Búsqueda terminada tras %1 sorteos.
Aciertos de las apuestas en %1 sorteos
%1 aciertos: %2 veces
%1 sorteos revisados, %2 veces al menos %3 aciertos.
 Categorías de premio: %1.
antes del primer sorteo
Antes del %1 solo constan categorías de premio para 6 aciertos
verificado sin Zusatzzahl
verificado sin Superzahl
Categoría de premio %1: %2
sin fecha.
la fecha %1 no está entre el 09.10.1955 y hoy.
%1 números ganadores en lugar de seis.
la Zusatzzahl %1 también es un número ganador.
la fecha %1 aparece varias veces con números distintos (en %2).
JSON no válido en la posición %1 (%2).
Falta la lista "data" de los sorteos.
no es un objeto con un sorteo.
%1 (entrada %2).
no es un objeto con un valor
%1 aparece dos veces
un valor sin "variable"
%1 campos en lugar de %2.
Los datos ocupan %1 bytes; un archivo de sorteos ocupa como máximo %2 bytes.
El archivo está vacío.
un archivo de sorteos
Números ganadores
1 sorteo nuevo
%1 sorteos nuevos
 hasta el %1
… y %1 más.
Cargando el archivo de sorteos desde %1 …
El servidor responde %1 %2
La respuesta de %1 no es un archivo de sorteos legible: %2
Actualización cancelada: %1; no se ha guardado nada.
Actualización detenida: no se ha guardado nada.
No hay sorteos nuevos: la base de datos está al día (%1).
Entrada %1: %2
fecha no válida.
no hay seis números ganadores.
la fecha %1 no es posterior a %2.
Falta en el programa la lista de sorteos incluida.
La fecha no es un día entre 1955 y 2100.
Ese día ya está guardado.
El sorteo está detrás de uno posterior (%1).
Registro %1 (%2): %3
El archivo no está abierto (%1).
Archivo no encontrado.
No se puede abrir el archivo (%1).
No se puede crear el archivo (%1).
Lectura más allá del final del archivo (registro %1).
Error de lectura (%1).
Error de escritura (%1).
No se han podido escribir los datos en el disco (%1).
Error de escritura al cerrar (%1).
El servidor responde a la solicitud del %1 con %2 %3.
¡Sin garantía de que los números sean correctos!
La respuesta para el %1 no es un sorteo.
1 sorteo nuevo guardado
%1 sorteos nuevos guardados
 Quedaron sin sorteo: %1; la próxima actualización volverá a consultar.
Actualización cancelada: %1 %2.
Actualización detenida: %1.
No hay sorteos nuevos: la base de datos está al día.
. ¡Sin garantía de que los números sean correctos!
Lectura más allá del final del archivo: el archivo no contiene ningún sorteo.
"%1" contiene %2 sorteo dañado.
"%1" contiene %2 sorteos dañados.
Actualización cancelada: no se ha podido modificar el archivo de sorteos.
Archivo de sorteos (*.json *.csv *.txt);;Todos los archivos (*)
Sorteo del %1 guardado.
Borrar sorteo
Sorteo del %1 borrado.
El archivo termina en mitad de un registro (%1 bytes).
Los números ganadores deben estar entre 1 y 49.
Los seis números ganadores deben ser distintos.
La Zusatzzahl debe estar entre 0 y 49.
La Superzahl debe estar entre 0 y 9.
Cada cifra de Spiel 77 y Super 6 debe estar entre 0 y 9.
%1: %2, Zusatzzahl %3, Superzahl %4, Spiel 77 %5, Super 6 %6
El archivo no contiene ningún sorteo del %1.
Número ganador %1
Zusatzzahl
Superzahl
%1, cifra %2
Spiel 77
Super 6
Fecha del sorteo
Zusatzzahl (– para ninguna: los sorteos desde el 04.05.2013 no tienen Zusatzzahl)
¡Revise ahora la apuesta y después podrá enviarla!
 ¿no se ha abierto? => ¡Activar la página de enlaces!
¿Instalar Brennwalds Klickwerk?
¿Instalar Klickwerk ahora?
Archivo Brennwalds Click Script (*.qcs)
No se ha podido iniciar Klickwerk (%1).
Klickwerk iniciado con %1.
El servidor no ha proporcionado una dirección de Internet válida para el envío.
El enlace para el envío tendría %1 caracteres (máximo %2).
Número de boleto, cifra %1
El n.º de boleto salió el %1 en Super 6
El n.º de boleto salió el %1 en Spiel 77
El número de boleto nunca ha salido como número ganador de Super6 o Spiel 77
Precio del %1 desconocido
%1 (%2 %3 a %4 por unidad)
Nombre de usuario en el portal
Contraseña del portal
Archivo Brennwalds Click-Script
No se puede acceder al servidor proxy %1
los datos no tienen el formato indicado
No se ha podido descomprimir la respuesta de %1 (Content-Encoding "%2"): %3
Tiempo de espera agotado: el servidor %1 no ha respondido
Conexión rechazada: ningún servidor responde en %1
No se ha encontrado el servidor %1
El servidor %1 ha cerrado la conexión antes de tiempo
Demasiadas redirecciones desde %1
La respuesta de %1 está dañada (%2)
Error de red con %1 (%2)
Tiempo de espera agotado: la respuesta de %1 tardó más de %2 s
La respuesta de %1 supera los %2 bytes
Error de escritura (%1); el archivo se queda como estaba.
No se puede reemplazar el archivo (%1); se queda como estaba.
No se puede crear la carpeta.
El archivo ocupa %1 bytes; %2 ocupa como máximo %3 bytes.
un archivo de texto de este programa
Número primo
no primo
Gráfico
Eje desde %1
Superzahl %1: salió %2 veces
Superzahl %1: atrasada desde hace %2 sorteos
Cifra %1: salió %2 veces
Cifra %1: atrasada desde hace %2 sorteos
Super 6: todas las posiciones
Super 6: posición %1
Spiel 77: todas las posiciones
Spiel 77: posición %1
Gráfico Super 6
Gráfico Spiel 77
Mostrar el sorteo anterior
Mostrar el sorteo siguiente
Cuánto avanza la fecha final en cada paso de la evolución
En la apuesta en línea puede elegir así un número de boleto que nunca ha salido.
Más opciones en "Cálculo=>General"
Período: %1 a %2
Pareja desde %1: salió %2 veces
Trío desde %1: salió %2 veces
Cuarteto desde %1: salió %2 veces
Número %1: salió %2 veces
Número %1: atrasado desde hace %2 sorteos
Suma %1: %2 veces
%1 números primos: en %2 sorteos
%1 números impares: en %2 sorteos
%1 números pares: en %2 sorteos
Número %1: %2 veces en las apuestas
Apuestas guardadas: %1
El archivo no es un archivo de apuestas (no contiene texto).
Apuesta %1, número %2
Aciertos de la apuesta %1
Suma de la apuesta %1
Editar apuesta %1
Archivo público: todos los sorteos en una sola solicitud desde la dirección del archivo; Servidor de actualización: una solicitud por día de sorteo
El número %1 aparece varias veces en esta apuesta: solo cuenta una vez, y así la apuesta no puede ganar.
La línea de encabezado "%1" no nombra la columna "%2" exactamente una vez (se espera: date;n1;n2;n3;n4;n5;n6;sz y opcionalmente zz).
Los datos no son ni el JSON del archivo público ({"data": [...]}) ni su Tidy-JSON ([{"variable": ...}]) ni CSV con el encabezado date;n1;n2;n3;n4;n5;n6;sz.
%1: discrepancia con el sorteo guardado (guardado: %2; archivo público: %3); se mantiene el sorteo guardado.
El archivo ocupa %1 bytes, más que %2 sorteos de %3 bytes cada uno (%4 bytes); un archivo de sorteos contiene como máximo %5 sorteos.
El archivo ocupa %1 bytes; un archivo de sorteos consta de sorteos completos de %2 bytes cada uno (se espera: %3 o %4 bytes). El último sorteo está incompleto.
El archivo de sorteos ya contiene %1 sorteos, el máximo permitido; el sorteo del %2 no se ha guardado.
La respuesta para el %1 no llegó completa (%2); no se ha guardado nada de ella.
La respuesta para el %1 indica %2 sorteos distintos; no se ha guardado ninguno.
Se muestran tal como están guardados; "quintora-cli draws --check" los lista todos.
Compruebe la dirección del archivo (%1) y el proxy en "Opciones de Internet".
Compruebe la dirección del servidor de actualización (%1) y el proxy en "Opciones de Internet".
¿Borrar de la base de datos el sorteo del %1 (%2)? Esta acción no se puede deshacer.
El texto contiene caracteres que la codificación de la plantilla (Windows-1252) no admite.
La fecha final hasta la que el gráfico cuenta los sorteos
Los números que a menudo salieron como pareja de números vecinos (como 7 y 8) entran más a menudo en las apuestas.
Los números que a menudo salieron como serie de tres (como 7, 8, 9) entran más a menudo en las apuestas.
Los números que a menudo salieron como serie de cuatro (como 7, 8, 9, 10) entran más a menudo en las apuestas.
Preferir las series más raras en lugar de las más frecuentes.
Una apuesta puede tener como máximo esta cantidad de números en común con las apuestas ya calculadas.
Una apuesta debe tener al menos esta cantidad de números en común con las apuestas ya calculadas.
Una apuesta puede contener como máximo esta cantidad de números de este sorteo (0: ninguno).
La suma de los seis números de cada apuesta está entre estos límites (de 21 a 279).
Los vecinos de los números del último sorteo (uno menos, uno más) entran más a menudo en las apuestas.
Los números del 1 al 12 no entran en ninguna apuesta: muchos juegan fechas de cumpleaños, y un premio con ellos se reparte entre más jugadores.
Los números del 1 al 31 (días de una fecha) entran con menos frecuencia en las apuestas.
En las comprobaciones con sorteos anteriores, la Zusatzzahl cuenta también como acierto (solo para sorteos anteriores al 04.05.2013).
Los límites se aplican a cada apuesta anterior por separado, no solo a la más parecida.
Cada apuesta contiene al menos esta cantidad de números primos (2, 3, 5, 7, 11 …).
Cada apuesta contiene al menos esta cantidad de números pares.
Cada apuesta contiene al menos esta cantidad de números impares.
Cada apuesta contiene dos números consecutivos (como 7 y 8).
Ninguna apuesta contiene tres o más números consecutivos (como 7, 8, 9).
Solo los números preferidos según las reglas de la página "Estadística" entran en las apuestas; si no, cada número del 1 al 49 tiene una probabilidad básica.
Muestra los números con su peso antes del cálculo; puede cambiarlos allí.
El cálculo hace como máximo esta cantidad de miles de intentos para encontrar apuestas que cumplan todas las reglas.
Aciertos: cuántos números de esta apuesta salieron en el sorteo mostrado; "+ Z": además la Zusatzzahl, "+ S": además la Superzahl (última cifra del número de boleto); "GK": la categoría de premio alcanzada.
Un número que el Click-Script recibe como parámetro %1 (vacío: 0).
Un texto que el Click-Script recibe como parámetro TEXT1, por ejemplo su nombre de usuario en el portal.
Un texto que el Click-Script recibe como parámetro TEXT2, por ejemplo su contraseña del portal (guardada de modo que solo usted pueda leerla).
Las barras empiezan en %1, no en 0, para que se vean las diferencias pequeñas; el valor exacto de cada barra aparece en su información emergente.
Σ (suma de los números): con qué frecuencia apareció cada suma de los seis números ganadores
Parejas: cuántas veces salieron juntos dos números consecutivos (como 7 y 8)
Tríos: cuántas veces salieron juntos tres números consecutivos (como 7, 8, 9)
Cuartetos: cuántas veces salieron juntos cuatro números consecutivos (como 7, 8, 9, 10)
Atrasados: desde hace cuántos sorteos no ha salido cada número
Superzahl: cuántas veces salió cada Superzahl (del 0 al 9)
Suma: la suma de los seis números de esta apuesta
La suma de los seis números ganadores del sorteo mostrado
1 día
1 semana
1 mes
1 año
%1 kB recibidos
"%1" no es un número de puerto válido.
Error en los datos de "%1": %2
La configuración no se ha guardado: %1
"%1" no es un dígito del 0 al 9.
%1 de %2 intentos, %3 por segundo
La carpeta no existe.
No se puede crear la carpeta.
No se puede crear el archivo.
%1 %2 no es un número entero de %3 a %4.
el número ganador
el Superzahl
el número complementario
(falta)
Datos sobre %1
, %1 completados
lunes
martes
miércoles
jueves
viernes
sábado
domingo
El %1 es %2: ese día no hay sorteo.
(ningún sorteo guardado conoce Spiel 77 ni Super 6)
(comprobado hasta el %1)
Superzahl (– si se desconoce)
Dejar vacío si se desconocen las cifras
%1: introduzca las %2 cifras o déjelas todas vacías (desconocido).
Datos sobre %1
"%1" no es una dirección de Internet (http: o https:).
un archivo de configuración
El archivo está dañado.
La configuración de "%1" no se ha leído: %2 Se aplican los valores predeterminados.
El archivo de configuración anterior no ha cambiado.
¿Intentarlo de nuevo? "No" cierra sin guardar.
Configuración no guardada
%1 (%2 %3 a %4, Glücksspirale 1×)
Bloquear apuesta
Desbloquear apuesta
La Glücksspirale solo se sortea los sábados: también con los dos días de sorteo cuesta 5,00 € una sola vez.
Propuesto sin comparar con los números sorteados.
Nunca sorteado en Spiel 77 ni Super 6 %1
Comprobación del número de boleto propuesto
"%1" no es una fecha.
apuesta
apuestas
