# Reference prices for test_optieboom.cpp: exact risk-neutral expectation
# over the binomial end distribution (Fractions), independent of the
# backward induction the program uses. Run with /usr/bin/python3.
from fractions import Fraction as F
from math import comb
def price(S0,K,u,d,r,n,call):
    # value at time t of node with k ups after t steps, by risk-neutral expectation
    p=(r-d)/(u-d)
    def V(t,k):
        m=n-t; tot=F(0)
        for j in range(m+1):
            S=S0*(1+u)**(k+j)*(1+d)**(t-k+m-j)
            pay=max(S-K,0) if call else max(K-S,0)
            tot+=comb(m,j)*p**j*(1-p)**(m-j)*pay
        return tot/(1+r)**m
    def S(t,k): return S0*(1+u)**k*(1+d)**(t-k)
    v0=V(0,0); vu=V(1,1); vd=V(1,0)
    delta=(vu-vd)/(S(1,1)-S(1,0))
    B=v0-delta*S0
    return v0,delta,B,vu,vd
cases=[(100,100,F(2,10),F(-1,10),F(0),3,True),(100,100,F(2,10),F(-1,10),F(0),3,False),
(100,100,F(2,10),F(-1,10),F(5,100),3,True),(100,100,F(2,10),F(-1,10),F(5,100),3,False),
(50,48,F(15,100),F(-8,100),F(1,100),6,True),(50,48,F(15,100),F(-8,100),F(1,100),6,False)]
for c in cases:
    print(c[5],c[6],[f"{float(x):.15g}" for x in price(*c)])
