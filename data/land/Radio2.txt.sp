Elegir simplemente al azar
Número de boleto nunca sorteado
Últimas 6 cifras del número nunca sorteadas
Últimas 5 cifras del número nunca sorteadas
Últimas 4 cifras del número nunca sorteadas
