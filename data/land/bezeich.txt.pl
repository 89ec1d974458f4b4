&Aktualizuj

&Aktualizuj

&Importuj archiwum…

&Oblicz

&Wyślij

&Edycja

&Cofnij
Cofa ostatni krok w zakładach
&Ponów
Ponawia ostatnio cofnięty krok w zakładach
Sprache/Language/Langue

Deutsch

English

Français

Español

Türkçe

Русский

Polski

Čeština

Nederlands

&Pomoc

Pokaż dokumentację

&Zamknij

Zakłady

Losowania sobotnie
Używaj danych z losowań sobotnich
Losowania środowe
Używaj danych z losowań środowych
<
Pokaż poprzednie losowanie
Śr 22.07.26    3  5  10  14  25  49    S:3

>
Pokaż następne losowanie
Suma: 106
Suma liczb (suma wszystkich sześciu wylosowanych liczb)
Numer kuponu?

Aktualizuj
Dane losowań pochodzą z www.quintora.de
www.quintora.de
Odwiedź naszą stronę internetową
Brennwalds Quintora
Odwiedź naszą stronę internetową
Szczęśliwa liczba
Ustaw szczęśliwą liczbę – Tutaj możesz trochę pomóc losowi i wygenerować naprawdę własny zakład
Liczba zakładów:

&Oblicz zakłady
Ustawiona liczba zakładów zostanie obliczona według podanych parametrów
Zakł. 1
Zakład 1 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 2
Zakład 2 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 3
Zakład 3 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 4
Zakład 4 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 5
Zakład 5 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 6
Zakład 6 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 7
Zakład 7 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 8
Zakład 8 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 9
Zakład 9 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 10
Zakład 10 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 11
Zakład 11 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 12
Zakład 12 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 13
Zakład 13 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Zakł. 14
Zakład 14 – Jeśli ten napis jest czerwony, ten zakład nie zostanie ponownie obliczony!
…
Kliknij tutaj, aby zmienić ten zakład w formularzu zakładu lub wygenerować go generatorem losowym
Usuń
Usuń wszystkie zakłady
&Wyślij zakład
Tutaj możesz złożyć zakład online
Szukaj w bazie
Tutaj możesz sprawdzić, czy ten zakład został już kiedyś wylosowany
Zapisz
Zapisz zakłady
Wczytaj
Wczytaj zakłady z pliku
Zakłady
Pokaż zakłady jako tekst do wydruku
Rozkład zakładów

Obliczenia

Statystyka

Preferuj liczby do zakładów na podstawie statystyki

Do obliczania zakładów używane jest pierwsze x% liczb (np. do 30% maksimum).

Preferuj liczby losowane szczególnie często
Preferuj pierwsze X% najczęściej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

▮
Rozkład wylosowanych liczb
Preferuj liczby losowane szczególnie rzadko
Preferuj pierwsze X% najrzadziej losowanych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

Liczby najdłużej zaległe
Preferuj pierwsze X% najdłużej zaległych liczb
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
Pierwsze X procent otrzymuje wyższe prawdopodobieństwo
%

▮
Która liczba jest zaległa?
Preferuj liczby często tworzące pary

najrzadsze

▮
Tworzenie par
Preferuj liczby często tworzące trójki

najrzadsze

▮
Tworzenie trójek
Preferuj liczby często tworzące czwórki

najrzadsze

▮
Tworzenie czwórek
Preferuj sąsiadów liczb z ostatniego losowania

Unikaj liczb 1-12 (miesiące, często typowane przez graczy grających datami) 

Obniż wagę liczb 1-31 (daty)  -  rzadziej występują w zakładzie

Optymalizacja kuponu

Uwzględniaj Zusatzzahl przy liczeniu trafień 

Optymalizacja zakładów względem siebie na kuponie 

maksymalna zgodność z innymi zakładami

minimalna zgodność z innymi zakładami

Stosuj min/maks. do relacji każdego zakładu z każdym innym

Optymalizacja zakładów względem poprzednich losowań

Zakład nie pasuje do żadnego losowania z bazy z 
Zakład nie może odpowiadać żadnemu losowaniu z bazy danych z X trafieniami, licząc od daty z widoku wykresu
Ustaw wartość 5 lub 6, jeśli używasz całej bazy danych
Ustaw wartość 5 lub 6, jeśli używasz całej bazy danych
trafieniami

Zakład nie daje 
Zakład nie może dać X trafień w żadnym z ostatnich losowań, licząc od daty z widoku wykresu
Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
trafień w ostatnich

Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

Zakład nie daje
Zakład nie może dać X trafień w żadnym z ostatnich losowań, licząc od daty z widoku wykresu
Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
Ustaw wartość 4 lub 5, jeśli wybierasz bardzo dużą liczbę losowań
trafień w ostatnich

Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
Tutaj możesz dodatkowo wykluczyć np. 3 lub 4 trafienia w ostatnich losowaniach
losowaniach

maksymalna dozwolona ilość liczb z ostatniego losowania 
Zgodność z liczbami z poprzednich losowań
maksymalna dozwolona ilość liczb z przedostatniego losowania 
Zgodność z liczbami z poprzednich losowań
maksymalna dozwolona ilość liczb z trzeciego od końca losowania 
Zgodność z liczbami z poprzednich losowań
Matematyka

Te warunki są uwzględniane w każdym zakładzie

Suma liczb od

▮
Rozkład sum liczb
Rozkład sum liczb z poprzednich losowań zobaczysz na wykresie „Σ”  

minimalna liczba liczb pierwszych w każdym zakładzie

▮
Wykres liczb pierwszych na zakład
minimalna liczba liczb parzystych w każdym zakładzie

▮
Wykres liczb parzystych na zakład
minimalna liczba liczb nieparzystych w każdym zakładzie

▮
Wykres liczb nieparzystych na zakład
wymuś jedną parę w każdym zakładzie

▮
Tworzenie par
Pary powstają zwykle same, ale tutaj można je też wymusić.

Pary, 

bez trójek, czwórek... par

▮
Tworzenie trójek
▮
Tworzenie czwórek
Czwórki ... (3-4-5  lub 28-29-30-31) powstają dość rzadko, tutaj można je całkiem wykluczyć

Trójki, 

Czwórki

Aby grać o wyższe wygrane, wybierz sumę liczb powyżej 130 (mniej graczy typujących daty).

do

dozwolona
dozwolona w zakładzie
Superzahl

Opcje Superzahl

Superzahl rzadka

Superzahl zaległa

Nie używaj Superzahl z ostatnich losowań
Przy wyborze losowym i przy rzadko losowanych liczbach nie jest używana żadna Superzahl z ostatnich x losowań
Przy wyborze losowym i przy rzadko losowanych liczbach nie jest używana żadna Superzahl z ostatnich x losowań
Przy wyborze losowym i przy rzadko losowanych liczbach nie jest używana żadna Superzahl z ostatnich x losowań
Opcje Super 6 i Spiel 77

Ogólne

Ogólne opcje obliczeń

używaj w zakładzie tylko preferowanych liczb!

Pokaż / edytuj listę do generowania ciągów liczb

Maks. przebiegów obliczeń

tysięcy

Możesz spróbować zwiększyć liczbę przebiegów, jeśli przy Twoich ustawieniach nie udało się obliczyć wszystkich zakładów. 

Wykres

Start
Pokaż zmiany wykresu w czasie
Stop
Zatrzymaj przebieg wykresu w czasie
Liczby
Rozkład wylosowanych liczb
Zaległe

Σ
Suma liczb
2-ki

3-ki

4-ki

Superzahl

Super zal.
Super zaległe – Jak długo poszczególne wartości Superzahl są zaległe
brak danych w tym okresie

Przebieg w krokach:

Okres: 09.10.1955 do 22.07.2026
Data końcowa, do której wykres zlicza losowania
Baza danych

Data końcowa:

Sprawdź
Ocena zakładów dla losowania z wybranej daty
Śr 22.07.26    3  5  10  14  25  49    S:3

Zaległe
Tworzy wykres liczb zaległych
Pierwsze na zakład
Liczby pierwsze na zakład
Nieparzyste na zakład

Parzyste na zakład

Szukaj par
Tworzy wykres par liczb
Szukaj trójek
Tworzy wykres trójek liczb
Szukaj czwórek
Tworzy wykres czwórek liczb
Zaległe Superzahl

Aktualizuj &bazę danych
Dane losowań pochodzą z www.quintora.de
Stop
Zatrzymuje wczytywanie
Wprowadź
Ręczne wprowadzanie danych losowań.
Usuń
Usuń aktualnie wyświetlane losowanie
Importuj archiwum…
Pobierz losowania z pliku publicznego archiwum (JSON, tidy JSON, CSV)
Analiza historyczna parametrów od daty wybranej powyżej
Obliczenia i wyniki począwszy od daty wybranej powyżej
Ponowne obliczenie tylko po trafieniu trójki

Analiza historyczna od daty wybranej powyżej
Obliczenia i wyniki począwszy od daty wybranej powyżej
Super6

<
Pokaż poprzednie losowanie
Śr 22.07.26   0 0 0 0 0 0 

>
Pokaż następne losowanie


1xxxxx

x1xxxx

xx1xxx

xxx1xx

xxxx1x

xxxxx1

123456

brak danych w tym okresie

Spiel 77

<
Pokaż poprzednie losowanie
Śr 22.07.26   0 0 0 0 0 0 0 

>
Pokaż następne losowanie


1xxxxxx

x1xxxxx

xx1xxxx

xxx1xxx

xxxx1xx

xxxxx1x

xxxxxx1

1234567

brak danych w tym okresie

Opcje internetowe

Serwer proxy:

Port:

Linki:

https://www.lotto.de

https://www.lottobay.de

https://www.westlotto.de

https://www.lotto-bayern.de

https://www.lotto-bw.de

https://www.lotto-niedersachsen.de

https://www.lotto-hessen.de

https://www.quintora.de

Opłata manipulacyjna w Twojej loterii landowej:

Za jedno losowanie:

Za losowanie w sob. i śr.:

Gram tylko w soboty (sobota ustawiona z góry przy wysyłaniu)

Włącz stronę z linkami

Serwer prod.:
Serwer produktu:
Serwer, który dostarcza link do wysłania kuponu na portal
Serwer, który dostarcza link do wysłania kuponu na portal
Serwer aktual.:
Serwer aktualizacji:
Źródło losowań dla „Aktualizuj”:

Adres archiwum:

Losowania publicznego archiwum LottoNumberArchive (JSON, tidy JSON lub CSV)
Losowania publicznego archiwum LottoNumberArchive (JSON, tidy JSON lub CSV)
Sobota

Środa

Spiel 77

Super 6

Glücksspirale

Extra

Numer losu:

Nowy numer losu
Wygeneruj nowy numer losu, który nigdy nie został wylosowany
Szukaj numeru losu
Sprawdź, czy ten numer losu był już wylosowany
Koszt:

Przy „Online” tworzony jest skrypt, który przekazuje Twój zakład do portalu Ruzoz. Usiądź wygodnie i pozwól, by Klickwerk wypełnił kupon.

Lottohelden

Klickwerk

Anuluj

Wyślij kupon przez...

Wybór loterii landowej 

Góra:

Lewo

Czcionka

Pokaż też kupon (test)

dopasuj

Pozycje dotyczą wydruku kuponu.

Z:

S:

Spiel 77:

Super 6:

Anuluj

OK

Zapisz
Zapisz listę
Wczytaj
Wczytaj listę
OK

&Oblicz

Anuluj

&Losowo

Wysokość pola:

Szerokość pola:

Korekta od lewej:

Korekta 2. rzędu:

Spiel 77  Tak:  Góra:

Spiel 77  Tak:  Lewo:

Spiel 77  Nie:  Góra:

Spiel 77  Nie:  Lewo:

Super 6 Tak:  Góra:

Super 6 Tak:  Lewo:

Super 6  Nie:  Lewo:

Super 6  Nie:  Góra:

Środa:  Góra:

Plik obrazu kuponu (jpg)

Środa:  Lewo:

Glücksspirale Tak:  Góra:

Sobota:  Góra:

Glücksspirale Tak:  Lewo:

Sobota:  Lewo:

Glücksspirale Nie:  Lewo:

Sob/Śr:  Góra:

Glücksspirale Nie:  Góra:

Sob/Śr:  Lewo:

Układ podstawowy 6x2 lub 1x12

OK

Anuluj

Plik Brennwalds Click-Script

…
Szukaj szablonu
Parametry 

ZAHL1

ZAHL2

TEXT1

TEXT2

OK

Anuluj

