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
