-- A network-camera parameter table whose codes the LIKE patterns of the tree
-- statements read in their less common ways: letters in either case, an
-- underscore (any one character) in a heading code, a letter beyond ASCII in
-- both cases (told apart), a code of four characters that ends like a group,
-- a heading code given twice and a row without a code.
INSERT INTO DevParam1 VALUES ('Optics', '0A0000', 1, '', '');
INSERT INTO DevParam1 VALUES ('Focus', '0a0100', 1, '', '');
INSERT INTO DevParam1 VALUES ('Auto', '0A0101', 1, '', '');
INSERT INTO DevParam1 VALUES ('Optics again', '0A0000', 1, '', '');
INSERT INTO DevParam1 VALUES ('Any tens', '_10000', 1, '', '');
INSERT INTO DevParam1 VALUES ('Accents', 'É10000', 1, '', '');
INSERT INTO DevParam1 VALUES ('Upper', 'É10100', 1, '', '');
INSERT INTO DevParam1 VALUES ('Lower', 'é10100', 1, '', '');
INSERT INTO DevParam1 VALUES ('No code', NULL, 1, '', '');
INSERT INTO DevParam1 VALUES ('Short', '0A00', 2, 'mm', '');
