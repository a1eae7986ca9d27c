CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;
INSERT INTO settings VALUES ('Level', 7), ('Coins', 2147483648), ('Volume', 0.25), ('Name', 'Ada'),
    ('Picture', x'00ff10'), ('Nothing', NULL), ('Least', -9223372036854775808), ('Largest', 1e308),
    ('LevelAsText', '5'), ('', 'no key'), ('GameProgressADVANCE', '<Board><ModeName>ADVANCE</ModeName></Board>');
