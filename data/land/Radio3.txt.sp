Cuántas veces
Atrasados
